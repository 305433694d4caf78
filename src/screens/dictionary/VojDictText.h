#pragma once
// Texts the dictionary screens share: words of the word table with their
// "%d" and "%s" places filled, and the page around the HTML they show (the
// character's Kangxi entry, the radical search result).
#include <QString>

// The word Key with its first "%d" replaced by Number and its first "%s"
// by Text (a place without a value stays as it is).
QString DictWord(const QString &Key, int Number);
QString DictWord(const QString &Key, const QString &Text);
QString DictWord(const QString &Key, int Number, const QString &Text);

// The dictionary page: the shared head (UTF-8, device-width viewport, body
// font Scale x 100 per cent in FontFamily, "voj.css" of the image folder),
// the picture Background of the image folder behind Body.
QString DictPage(float Scale, const QString &FontFamily, const QString &Background, const QString &Body);
