#pragma once
// A key-value preference store. Ints and floats as the store's numbers, strings as strings, bools
// as 1 or 0, objects as the JSON text of the store's JSON service. A value written through one
// store is read back only through the same store. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IJsonService.h"
#include "core/JsonDotNetModule.h"
#include "engine/io/SecurePrefs.h"
#include "engine/kernel/Log.h"

namespace ZEV {

// What is stored under a key, as a string: nothing, the text, or a value that is there but does
// not open (an enciphered value changed on disk or sealed under another key).
struct StoredText {
  enum class State { Missing, Ok, Damaged };
  State state = State::Missing;
  std::string text;  // Ok: the value; Damaged: the stored bytes as they are (never log either)

  static StoredText From(engine::SecurePrefs::Stored stored) {
    using S = engine::SecurePrefs::Stored::State;
    StoredText out;
    if (stored.state == S::Ok) {
      out.state = State::Ok;
      out.text = std::move(stored.text);
    } else if (stored.state == S::Damaged) {
      out.state = State::Damaged;
      out.text = std::move(stored.sealed);
    }
    return out;
  }
};

// What a stored object turned out to be.
template <typename T>
struct StoredObject {
  enum class State { Missing, Ok, Corrupt };
  State state = State::Missing;
  std::shared_ptr<T> value;  // Ok only
  std::string raw;           // the stored text (never log it: records hold tokens)
  std::string error;         // Corrupt only: where it failed
  int warnings = 0;          // Ok: members of the wrong type that were read leniently
};

class IDataService {
public:
  // json may be null: a JSON module of the store's own is used.
  explicit IDataService(std::shared_ptr<IJsonService> json)
      : jsonService(json ? std::move(json) : std::make_shared<JsonDotNetModule>()) {}
  virtual ~IDataService() = default;

  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
  // -1 (or nothing stored) gives defaultValue, 0 false, any other number true.
  virtual bool GetBool(const std::string& key, bool defaultValue) {
    const int32_t v = GetInt(key, -1);
    return v == -1 ? defaultValue : v != 0;
  }
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;

  // Writes everything to disk; false (and logged) when that failed.
  virtual bool Save() = 0;
  // The stores need no loading: returns without calling callback.
  virtual void Load(std::function<void()> callback) { (void)callback; }
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // The string stored under key, telling nothing stored from a value that does not open.
  virtual StoredText ReadText(const std::string& key) {
    StoredText out;
    if (!HasKey(key)) return out;
    out.state = StoredText::State::Ok;
    out.text = GetString(key, "");
    return out;
  }

  // Stores the object's JSON text; null stores "null".
  template <typename T>
  void SetObject(const std::string& key, T* value) {
    SetString(key, value ? jsonService->ToJson(*value) : std::string("null"));
  }
  template <typename T>
  void SetObject(const std::string& key, const std::shared_ptr<T>& value) {
    SetObject(key, value.get());
  }

  // What is stored under key: nothing (an empty text or "null" counts as nothing), an object, or
  // a text that does not decode as one (or does not open).
  template <typename T>
  StoredObject<T> ReadObject(const std::string& key) {
    StoredObject<T> out;
    StoredText stored = ReadText(key);
    out.raw = std::move(stored.text);
    if (stored.state == StoredText::State::Damaged) {
      out.state = StoredObject<T>::State::Corrupt;
      out.error = "the stored value does not open under this install's key";
      return out;
    }
    if (out.raw.empty()) return out;
    auto node = engine::Json::Parse(out.raw, &out.error);
    if (!node) {
      out.state = StoredObject<T>::State::Corrupt;
      return out;
    }
    if (node->is_null()) return out;
    if constexpr (engine::JsonRecord<T>) {
      if (!node->is_object()) {
        out.state = StoredObject<T>::State::Corrupt;
        out.error = "not an object";
        return out;
      }
    }
    auto decoded = jsonService->template Decode<T>(out.raw, key);
    if (!decoded.Ok() || !*decoded.value) {
      out.state = StoredObject<T>::State::Corrupt;
      out.error = decoded.error;
      return out;
    }
    out.state = StoredObject<T>::State::Ok;
    out.value = *decoded.value;
    out.warnings = decoded.warnings;
    return out;
  }

  // The stored object, or defaultValue itself when nothing is stored or it does not decode (that
  // is logged, without the text).
  template <typename T>
  std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue) {
    auto stored = ReadObject<T>(key);
    if (stored.state == StoredObject<T>::State::Corrupt)
      engine::Log::Error("stored \"" + key + "\" could not be read: " + stored.error);
    return stored.state == StoredObject<T>::State::Ok ? stored.value : defaultValue;
  }

  // For records read at start-up. A stored text that does not decode (or open) is kept as a
  // time-stamped backup in this store (KeepBackup) and flushed before anything can overwrite it,
  // and defaultValue is used. A text that decoded only leniently (members of the wrong type kept
  // their defaults) is used, and its original is kept the same way.
  template <typename T>
  std::shared_ptr<T> GetObjectOrBackup(const std::string& key, std::shared_ptr<T> defaultValue) {
    auto stored = ReadObject<T>(key);
    if (stored.state == StoredObject<T>::State::Ok) {
      if (stored.warnings > 0) {
        const std::string name = KeepBackup(key, stored.raw);
        engine::Log::Warning("stored \"" + key + "\" had " + std::to_string(stored.warnings) +
                             " member(s) of the wrong type, read with their defaults; the original was kept as \"" +
                             name + "\"");
      }
      return stored.value;
    }
    if (stored.state == StoredObject<T>::State::Corrupt) {
      const std::string name = KeepBackup(key, stored.raw);
      engine::Log::Error("stored \"" + key + "\" could not be read (" + stored.error + "); it was kept as \"" + name +
                         "\" and a fresh record is used");
    }
    return defaultValue;
  }

  // The stored string, or defaultValue when nothing is stored; a value that does not open is
  // kept as a backup first (KeepBackup) and reported.
  std::string GetStringOrBackup(const std::string& key, const std::string& defaultValue);

  // Copies text under "<key>.corrupt.<stamp>" (never over an earlier copy; the newest
  // engine::Backups::KEEP are kept, listed under "<key>.corrupt.index") and saves the store at
  // once. The name written.
  std::string KeepBackup(const std::string& key, const std::string& text);
  // The names of the kept backups of key, oldest first.
  std::vector<std::string> BackupNames(const std::string& key);

  std::shared_ptr<IJsonService> jsonService;
};

}  // namespace ZEV
