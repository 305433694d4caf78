#pragma once
// The toast a record list shows when the user picks what a tap on a row
// does (open, edit, tick, delete): the word and its colour, one table for
// the birth-record browser and the chart-record list.
#include "core/db/VojDBBirSchema.h"
#include "foundation/graphics/VojCanvasTypes.h"

struct TFuncModeToast
{
    const char *Word;
    TAlphaColor Color;
};

inline TFuncModeToast FuncModeToast(TDBFuncType Type)
{
    switch (Type) {
    case TDBFuncType::Next: return {"DBNextMsg", 0xD9000000};
    case TDBFuncType::Edit: return {"DBEditMsg", 0xFF00008B};
    case TDBFuncType::Sel: return {"DBSelMsg", 0xFF006400};
    case TDBFuncType::Del: break;
    }
    return {"DBDelMsg", 0xFFA52A2A};
}
