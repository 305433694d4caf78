#pragma once
// Registers the two cast record forms where the chart-record list and the
// cast chart screen find them (RegisterCastForm). Each opener's window
// keeps one instance of each form, created at its first use and reused.
void RegisterCastForms();
