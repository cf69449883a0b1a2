// Per-user settings in place of the registry's current-user hive. Keys are
// written the registry way ("Software\Marvi\Kelpo\FP"): the program's own
// root "Software\Marvi\Kelpo" is dropped and the rest become nested groups
// of an INI file of organisation "Marvi", application "Kelpo" in the user's
// configuration folder (or of the file given to the constructor).
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

namespace kelpo::rtl {

class UserSettings {
 public:
  UserSettings();
  explicit UserSettings(const QString& iniPath);

  // A key starting with '\' is absolute, any other is relative to the open
  // key. Without canCreate, opening a key that holds nothing fails.
  bool OpenKey(QStringView key, bool canCreate);
  void CloseKey();
  QString CurrentPath() const { return current_; }  // group path, "" at the root
  bool KeyExists(QStringView key) const;

  bool ValueExists(QStringView name) const;
  QStringList GetValueNames() const;
  QString ReadString(QStringView name, const QString& defaultValue = {}) const;
  int ReadInteger(QStringView name, int defaultValue = 0) const;
  bool ReadBool(QStringView name, bool defaultValue = false) const;
  void WriteString(QStringView name, const QString& value);
  void WriteInteger(QStringView name, int value);
  void WriteBool(QStringView name, bool value);
  bool DeleteValue(QStringView name);
  bool DeleteKey(QStringView key);

  void Sync() { settings_->sync(); }

 private:
  QString resolve(QStringView key) const;
  QString valueKey(QStringView name) const;

  std::unique_ptr<QSettings> settings_;
  QString current_;
};

}  // namespace kelpo::rtl
