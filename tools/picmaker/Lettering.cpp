/*
 * Turns a Simplified caption into the form to be drawn, by looking up the whole phrase in a fixed
 * table. Nothing is converted character by character, so a caption that is new to the Traditional
 * pictures needs its own row.
 */
#include "Lettering.h"

#include <QHash>

#include <stdexcept>

namespace {

// Every word the pictures carry, each written out by hand: these are devotional titles, where a
// reader notices a wrong form at once (籤 for the lot, 聖 for the holy mother).
const QHash<QString, QString> &traditionalWords()
{
    // Built on the first call and shared from then on. Phrases written alike in both scripts, such
    // as 春秋, are listed too, since a phrase without a row counts as an error.
    static const QHash<QString, QString> words {
        { QStringLiteral("关圣帝君"), QStringLiteral("關聖帝君") },
        { QStringLiteral("关帝灵签"), QStringLiteral("關帝靈籤") },
        { QStringLiteral("忠义千秋"), QStringLiteral("忠義千秋") },
        { QStringLiteral("神威浩荡"), QStringLiteral("神威浩蕩") },
        { QStringLiteral("黄大仙"), QStringLiteral("黃大仙") },
        { QStringLiteral("黄大仙灵签"), QStringLiteral("黃大仙靈籤") },
        { QStringLiteral("赤松仙迹"), QStringLiteral("赤松仙跡") },
        { QStringLiteral("济世灵丹"), QStringLiteral("濟世靈丹") },
        { QStringLiteral("观世音菩萨"), QStringLiteral("觀世音菩薩") },
        { QStringLiteral("观音灵签"), QStringLiteral("觀音靈籤") },
        { QStringLiteral("慈航普度"), QStringLiteral("慈航普度") },
        { QStringLiteral("甘露洒心"), QStringLiteral("甘露灑心") },
        { QStringLiteral("天上圣母"), QStringLiteral("天上聖母") },
        { QStringLiteral("妈祖灵签"), QStringLiteral("媽祖靈籤") },
        { QStringLiteral("天后"), QStringLiteral("天后") },
        { QStringLiteral("诚心问道"), QStringLiteral("誠心問道") },
        { QStringLiteral("金钱课 · 诸葛灵感神卦"), QStringLiteral("金錢課 · 諸葛靈感神卦") },
        { QStringLiteral("春秋"), QStringLiteral("春秋") },
        { QStringLiteral("诸葛武侯"), QStringLiteral("諸葛武侯") },
        { QStringLiteral("诸葛神签"), QStringLiteral("諸葛神籤") },
        { QStringLiteral("运筹帷幄"), QStringLiteral("運籌帷幄") },
        { QStringLiteral("神机妙算"), QStringLiteral("神機妙算") },
        { QStringLiteral("灵签"), QStringLiteral("靈籤") },
    };
    return words;
}

} // namespace

QString lettered(const QString &simplified, Lettering lettering)
{
    // Simplified requests return before the lookup, so a missing row shows up only when the
    // Traditional version is drawn.
    if (lettering == Lettering::Simplified || simplified.isEmpty())
        return simplified;
    const auto found = traditionalWords().find(simplified);
    // Throwing keeps a Simplified phrase from slipping unnoticed into a Traditional picture.
    if (found == traditionalWords().end())
        throw std::invalid_argument("no Traditional lettering for " + simplified.toStdString());
    return *found;
}
