#pragma once
// Journal entries as the tests write them, numbered and labelled as their system numbers its lots.

#include "core/shell/Journal.h"

#include <cstdint>
#include <optional>

inline JournalEntry journalEntry(std::int64_t at, int system, int lotIndex, const QString& grade,
                                 const QString& note, std::optional<JournalCups> cups = JournalCups{},
                                 bool lookedUp = false) {
  JournalEntry e;
  e.at = at;
  e.system = system;
  e.lotIndex = lotIndex;
  e.lotNumber = lotIndex + (system == 0 || system == 3 ? 0 : 1);
  e.label = QStringLiteral("第%1签").arg(e.lotNumber);
  e.grade = grade;
  e.cups = cups;
  e.lookedUp = lookedUp;
  e.note = note;
  return e;
}
