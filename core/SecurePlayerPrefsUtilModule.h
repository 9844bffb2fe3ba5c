/*
 * Implements IDataService over a SecurePrefs layer that the module owns, so reads and writes go to
 * that member directly, not through the static SecurityPlayerPrefs. Only Save is defined
 * elsewhere, since it acts on engine::Prefs and not on the layer.
 */
#pragma once
// The enciphered store bound in the editor. Same cipher as SecurityPlayerPrefs, its own key space:
// it never reads what the other enciphered store wrote.
#include "core/IDataService.h"
#include "engine/io/SecurePrefs.h"

namespace ZEV {

class SecurePlayerPrefsUtilModule : public IDataService {
public:
  // The layer's name sets its key space: "util" here against "secure" in SecurityPlayerPrefs.
  // Changing it would cut the store off from the values it wrote before.
  explicit SecurePlayerPrefsUtilModule(std::shared_ptr<IJsonService> json = nullptr)
      : IDataService(std::move(json)), m_Layer("util") {}

  void SetInt(const std::string& key, int32_t value) override { m_Layer.SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { m_Layer.SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override { m_Layer.SetString(key, value); }
  int32_t GetInt(const std::string& key, int32_t defaultValue) override { return m_Layer.GetInt(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue) override { return m_Layer.GetFloat(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return m_Layer.GetString(key, defaultValue);
  }
  bool Save() override;
  bool HasKey(const std::string& key) override { return m_Layer.HasKey(key); }
  void DeleteKey(const std::string& key) override { m_Layer.DeleteKey(key); }
  // Converts the layer's own read result to the StoredText that the interface speaks.
  StoredText ReadText(const std::string& key) override { return StoredText::From(m_Layer.ReadString(key)); }

private:
  engine::SecurePrefs m_Layer;
};

}  // namespace ZEV
