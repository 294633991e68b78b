#pragma once

#include <string>
#include <vector>

class dataManager;

// Every rule the record keeps whatever happens to it: each value within the range its save or
// settings key allows, the sub-quest slot rule, no negative money or stock, a banner count that
// matches the stack, a gender the screens know. Answers the broken rules, empty when all hold.
std::vector<std::string> brokenRecordRules(dataManager& data);
