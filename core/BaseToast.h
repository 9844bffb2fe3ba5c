#pragma once
// A short message over the screen that goes away by itself. Shown and hidden with its node.
#include "core/_BaseBehaviour.h"

namespace ZEV {

class BaseToast : public _BaseBehaviour {
public:
  virtual bool IsShowing() const { return m_IsShowing; }
  virtual void Show();
  virtual void Hide();

private:
  bool m_IsShowing = false;
};

}  // namespace ZEV
