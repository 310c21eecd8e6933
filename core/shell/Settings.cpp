#include "core/shell/Settings.h"

int ReadSetting(const IniFile& file, const Setting<int>& setting) {
  return file.ReadInteger(setting.section, setting.key, setting.fallback);
}

QString ReadSetting(const IniFile& file, const Setting<QString>& setting) {
  return file.ReadString(setting.section, setting.key, setting.fallback);
}

bool ReadSetting(const IniFile& file, const Setting<bool>& setting) {
  return file.ReadBool(setting.section, setting.key, setting.fallback);
}

void SettingsWrite::Put(const Setting<int>& setting, int value) {
  values_.append({setting.section, setting.key, IniFile::IntegerText(value)});
}

void SettingsWrite::Put(const Setting<QString>& setting, const QString& value) {
  values_.append({setting.section, setting.key, IniFile::StringText(value)});
}

void SettingsWrite::Put(const Setting<bool>& setting, bool value) {
  values_.append({setting.section, setting.key, IniFile::BoolText(value)});
}

void SettingsWrite::Commit(IniFile& file) const { file.WriteValues(values_); }
