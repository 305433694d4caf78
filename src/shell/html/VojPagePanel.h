#pragma once
// The pages shown in a rich-text panel (the day page, the chart screens'
// script pages, the dictionary's pages) are written for a white sheet: their
// cells carry pastel grounds and their classes dark colours. Their panel
// therefore stays a white sheet with black text in every interface style;
// with a dark style's light text the pastel rows could not be read.
class QTextBrowser;

void UsePaperColours(QTextBrowser *Panel);
