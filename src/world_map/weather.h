#pragma once

// Season of a month: 0 spring (3-5), 1 summer (6-8), 2 autumn (9-11), 3 winter (12, 1, 2).
int getSeason(int month);
// One day's weather code for the city in the season of the record's current month.
int getRandomWeatherStatus(int city);
// The same draw for an explicit month and a draw r from 0 to 100; the table behind it.
int weatherForDraw(int city, int month, int r);
// Moves every city's forecast on by one day and draws the new last day.
void changeWeatherByDate();
// Lets the record draw a new game's forecast with getRandomWeatherStatus.
void registerWeatherDuty();
