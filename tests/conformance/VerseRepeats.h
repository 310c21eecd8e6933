#pragma once
// No verse line may be used twice anywhere in the store.

#include "ShapeReport.h"

#include <QList>
#include <QStringList>

// Lines that repeat an earlier one, ignoring spaces and punctuation; each names both places.
QStringList findVerseRepeats(const QList<VerseLine>& verses);
