#pragma once
// Registers the day page of date selection and the month calendar with the
// main form's screen kinds (DayPage, Month).
void RegisterSeldayScreens();
