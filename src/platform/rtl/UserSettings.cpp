#include "platform/rtl/UserSettings.h"

namespace kelpo::rtl {

namespace {

const QString kRoot = QStringLiteral("Software\\Marvi\\Kelpo");

bool hasContent(QSettings& s, const QString& group) {
  s.beginGroup(group);
  bool any = !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
  s.endGroup();
  return any;
}

}  // namespace

UserSettings::UserSettings()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Marvi"), QStringLiteral("Kelpo"))) {}

UserSettings::UserSettings(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

QString UserSettings::resolve(QStringView key) const {
  QString path;
  if (key.startsWith(u'\\')) {
    path = key.mid(1).toString();
  } else {
    QString base = current_.isEmpty() ? QString() : kRoot + u'\\' + QString(current_).replace(u'/', u'\\');
    path = base.isEmpty() ? key.toString() : base + u'\\' + key.toString();
  }
  if (path.startsWith(kRoot, Qt::CaseInsensitive) &&
      (path.size() == kRoot.size() || path[kRoot.size()] == u'\\'))
    path = path.mid(kRoot.size());
  QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
  return parts.join(u'/');
}

QString UserSettings::valueKey(QStringView name) const {
  return current_.isEmpty() ? name.toString() : current_ + u'/' + name.toString();
}

bool UserSettings::OpenKey(QStringView key, bool canCreate) {
  QString path = resolve(key);
  if (!canCreate && !path.isEmpty() && !hasContent(*settings_, path)) return false;
  current_ = path;
  return true;
}

void UserSettings::CloseKey() {
  current_.clear();
}

bool UserSettings::KeyExists(QStringView key) const {
  QString path = resolve(key);
  return path.isEmpty() || hasContent(*settings_, path);
}

bool UserSettings::ValueExists(QStringView name) const {
  return settings_->contains(valueKey(name));
}

QStringList UserSettings::GetValueNames() const {
  settings_->beginGroup(current_);
  QStringList keys = settings_->childKeys();
  settings_->endGroup();
  return keys;
}

QString UserSettings::ReadString(QStringView name, const QString& defaultValue) const {
  return settings_->value(valueKey(name), defaultValue).toString();
}

int UserSettings::ReadInteger(QStringView name, int defaultValue) const {
  bool ok = false;
  int v = settings_->value(valueKey(name)).toInt(&ok);
  return ok ? v : defaultValue;
}

bool UserSettings::ReadBool(QStringView name, bool defaultValue) const {
  return ReadInteger(name, defaultValue ? 1 : 0) != 0;
}

void UserSettings::WriteString(QStringView name, const QString& value) {
  settings_->setValue(valueKey(name), value);
}

void UserSettings::WriteInteger(QStringView name, int value) {
  settings_->setValue(valueKey(name), value);
}

void UserSettings::WriteBool(QStringView name, bool value) {
  WriteInteger(name, value ? 1 : 0);
}

bool UserSettings::DeleteValue(QStringView name) {
  if (!ValueExists(name)) return false;
  settings_->remove(valueKey(name));
  return true;
}

bool UserSettings::DeleteKey(QStringView key) {
  QString path = resolve(key);
  if (path.isEmpty() || !hasContent(*settings_, path)) return false;
  settings_->remove(path);
  return true;
}

}  // namespace kelpo::rtl
