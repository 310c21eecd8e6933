/*
 * Reads and writes settings through their declarations, so that section, key and fallback come
 * from one place. The setting's value type selects the overload, and with it the matching IniFile
 * reader or text form. Each put only gathers a value in memory; nothing goes to the file before
 * commit.
 */
#include "core/shell/Settings.h"

int readSetting(const IniFile& file, const Setting<int>& setting) {
  return file.readInteger(setting.section, setting.key, setting.fallback);
}

QString readSetting(const IniFile& file, const Setting<QString>& setting) {
  return file.readString(setting.section, setting.key, setting.fallback);
}

bool readSetting(const IniFile& file, const Setting<bool>& setting) {
  return file.readBool(setting.section, setting.key, setting.fallback);
}

void SettingsWrite::put(const Setting<int>& setting, int value) {
  m_values.append({setting.section, setting.key, IniFile::integerText(value)});
}

void SettingsWrite::put(const Setting<QString>& setting, const QString& value) {
  m_values.append({setting.section, setting.key, IniFile::stringText(value)});
}

void SettingsWrite::put(const Setting<bool>& setting, bool value) {
  m_values.append({setting.section, setting.key, IniFile::boolText(value)});
}

// The gathered values stay in the list, so a second commit hands over the same ones again.
void SettingsWrite::commit(IniFile& file) const { file.writeValues(m_values); }
