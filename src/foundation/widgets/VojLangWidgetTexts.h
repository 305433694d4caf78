#pragma once
// Lets the language manager reach the texts that Qt widgets keep outside
// their properties: the label of each page of a tab widget (its "Text"),
// which Qt stores in the tab bar, and the items of a fixed combo box (its
// "Lines", one item a line). Called once at start-up.
void InstallLangWidgetTexts();
