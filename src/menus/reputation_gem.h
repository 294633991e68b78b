#pragma once

// The gem of one city for a reputation of 0 to 100, among `stages` gem pictures: the last one
// only at full reputation, the first for anything below the second stage.
int getReputationGemFrame(double reputation, int stages);
// The nine cities' gems in a row, city 0 on the left, around (x, y).
void drawReputationGem(double x, double y);
