#pragma once
// Markdown to HTML in the CommonMark dialect. HTML written inside the
// Markdown source passes through unchanged (script output embeds tags).
#include <QString>

// The HTML of Text; empty when the renderer fails (it only fails when out of
// memory).
QString MarkdownToHtml(const QString &Text);
