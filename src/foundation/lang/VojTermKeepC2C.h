#pragma once
// Conversion of the interface's texts between the Chinese scripts that keeps
// the terms of the term table as the table writes them. The built-in terms
// are traditional Chinese, but several of their characters double as the
// simplified form of another character (丑 of 醜, 后 of 後, 斗 of 鬥, 台 of
// 臺, 凶 of 兇, 咸 of 鹹, 占 of 佔): converting a text to traditional
// character by character would turn a branch, a spirit or a star into
// another word. Here every term the plain conversion would change stands as
// built in; everything else converts as ConvertToTraditional and
// ConvertToSimplified do. Pure functions, safe from any thread.
#include <QString>

// Text in traditional Chinese, the terms kept.
QString InterfaceToTraditional(const QString &Text);
// Text in simplified Chinese: the terms as the simplified term table has
// them (the built-in term converted).
QString InterfaceToSimplified(const QString &Text);
