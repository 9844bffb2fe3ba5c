/*
 * Declares the IDataService whose overrides work directly on the engine's preference store. It
 * adds no fields of its own, so separate instances see the same values for the same key.
 */
#pragma once
// The plain store: values in clear in the engine's preference store.
#include "core/IDataService.h"

namespace ZEV {

class PlayerPrefsModule : public IDataService {
public:
  // The JSON service is only passed on to the base class; the overrides below don't use it.
  explicit PlayerPrefsModule(std::shared_ptr<IJsonService> json = nullptr) : IDataService(std::move(json)) {}

  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool Save() override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
};

}  // namespace ZEV
