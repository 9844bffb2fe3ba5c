/*
 * Fits the static SecurityPlayerPrefs calls to the IDataService interface, so that callers can
 * work through the interface without knowing which store is bound.
 */
#pragma once
// The enciphered store bound outside the editor: every value through SecurityPlayerPrefs.
#include "core/IDataService.h"

namespace ZEV {

class SecurePlayerPrefsModule : public IDataService {
public:
  // The JSON service goes straight to the base class; left out, the base receives null. The class
  // adds no fields of its own.
  explicit SecurePlayerPrefsModule(std::shared_ptr<IJsonService> json = nullptr) : IDataService(std::move(json)) {}

  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool Save() override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  StoredText ReadText(const std::string& key) override;
};

}  // namespace ZEV
