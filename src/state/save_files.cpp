#include "state/save_files.h"

#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/number_text.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/player_name.h"
#include "state/record_duties.h"
#include "state/save_layout.h"

namespace {

// The same number with its decimal point moved instead of an exponent: "1e+05" becomes
// "100000" and "1.5e-07" "0.00000015". Only digits move, so it reads back to the same value.
std::string withoutExponent(const std::string& text) {
    if (text.empty()) return "0";
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    std::string digits = text.substr(0, e);
    std::string sign;
    if (digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    long point = static_cast<long>(digits.size());
    if (const std::size_t dot = digits.find('.'); dot != std::string::npos) {
        digits.erase(dot, 1);
        point = static_cast<long>(dot);
    }
    point += std::strtol(text.c_str() + e + 1, nullptr, 10);
    const long count = static_cast<long>(digits.size());
    if (point <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point >= count)
        return sign + digits + std::string(static_cast<std::size_t>(point - count), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
}

// Numbers are written in their shortest form that reads back to the same value (37.4 stays
// 37.4), always without an exponent: 100000 is written "100000", never "1e+05", so that a person
// reading or editing the file sees the amount. Files with exponents still load.
std::string formatNumber(double value) {
    return withoutExponent(platform::shortestNumber(value));
}

std::string formatNumber(long long value) {
    return std::to_string(value);
}

// Text is quoted and escaped, so that a name keeps its spaces and no character of it can end the
// line, open a section or add a key.
std::string quoteText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string unquoteText(const std::string& raw) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return raw;  // edited by hand
    const std::string inner = raw.substr(1, raw.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '\\' || i + 1 >= inner.size()) {
            out += inner[i];
            continue;
        }
        const char e = inner[++i];
        if (e == 'n')
            out += '\n';
        else if (e == 'r')
            out += '\r';
        else if (e == 't')
            out += '\t';
        else if (e == 'x' && i + 2 < inner.size()) {
            int v = 0;
            std::from_chars(inner.data() + i + 1, inner.data() + i + 3, v, 16);
            out += static_cast<char>(v);
            i += 2;
        } else {
            out += e;
        }
    }
    return out;
}

std::string layoutText(const std::vector<SaveKey>& layout) {
    CSimpleIniA ini;
    for (const SaveKey& k : layout) {
        std::string value;
        if (auto* i = std::get_if<int*>(&k.field))
            value = formatNumber(static_cast<long long>(**i));
        if (auto* t = std::get_if<std::int64_t*>(&k.field))
            value = formatNumber(static_cast<long long>(**t));
        if (auto* d = std::get_if<double*>(&k.field)) value = formatNumber(**d);
        if (auto* s = std::get_if<std::string*>(&k.field)) value = quoteText(**s);
        ini.SetValue(k.section.c_str(), k.key.c_str(), value.c_str());
    }
    std::string out;
    ini.Save(out);
    return out;
}

// A number as stored, or nothing when the text holds no finite number.
std::optional<double> parseNumber(const char* text) {
    if (!text) return std::nullopt;
    std::string s(text);
    s.erase(0, s.find_first_not_of(" \t\""));
    s.erase(s.find_last_not_of(" \t\"") + 1);
    const auto value = platform::readNumber(s);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Reads every key of the layout; answers how many present values had to be repaired (no
// number, or outside the game's range). A missing key simply takes its default.
int applyLayout(const std::vector<SaveKey>& layout, const std::string& text) {
    CSimpleIniA ini;
    ini.LoadData(text.data(), text.size());
    int repaired = 0;
    for (const SaveKey& k : layout) {
        const char* raw = ini.GetValue(k.section.c_str(), k.key.c_str(), nullptr);
        if (auto* s = std::get_if<std::string*>(&k.field)) {
            **s = raw ? unquoteText(raw) : k.defaultText;
            continue;
        }
        const std::optional<double> stored = parseNumber(raw);
        double value = std::clamp(stored.value_or(k.defaultValue), k.minValue, k.maxValue);
        if (!std::holds_alternative<double*>(k.field)) value = std::round(value);
        if (raw && (!stored || *stored != value)) ++repaired;
        if (auto* i = std::get_if<int*>(&k.field)) **i = static_cast<int>(value);
        if (auto* t = std::get_if<std::int64_t*>(&k.field)) **t = static_cast<std::int64_t>(value);
        if (auto* d = std::get_if<double*>(&k.field)) **d = value;
    }
    return repaired;
}

int gLastRepairs = 0;
bool gLastSaveDamaged = false;
// Told once until a write succeeds again: every volume click must not raise the same box.
bool gSettingsFailureTold = false;

// Whether the text holds at least one of the layout's keys; a file with none is no save at all
// (emptied, cut short, or something else written in its place).
bool holdsAnyKey(const std::vector<SaveKey>& layout, const std::string& text) {
    CSimpleIniA ini;
    if (ini.LoadData(text.data(), text.size()) < 0) return false;
    for (const SaveKey& k : layout)
        if (ini.GetValue(k.section.c_str(), k.key.c_str(), nullptr)) return true;
    return false;
}

platform::Storage& storage() {
    return platform::Runtime::current().storage();
}

}  // namespace

std::string saveFileText() {
    return layoutText(saveLayout(ensureDataManager()));
}
std::string settingsFileText() {
    return layoutText(settingsLayout(ensureDataManager()));
}

void applySaveText(const std::string& text) {
    dataManager& d = ensureDataManager();
    gLastRepairs = applyLayout(saveLayout(d), text);
    // A name edited by hand may be of any length and hold anything; it is kept to what the
    // keyboard could have typed, so that it draws on one line inside its boxes. The record's
    // own placeholder for a missing name is no typed name and stays whole.
    if (std::string showable = getShowableName(d.stringName);
        showable != d.stringName && d.stringName != kDefaultPlayerName) {
        d.stringName = std::move(showable);
        ++gLastRepairs;
    }
    if (d.gender != "MALE" && d.gender != "FEMALE") {
        d.gender = "MALE";
        ++gLastRepairs;
    }
    // The second sub-quest slot is only ever filled after the first.
    if (d.subQuestNumber[0] < 0 && d.subQuestNumber[1] >= 0) {
        ++gLastRepairs;
        d.subQuestNumber[0] = d.subQuestNumber[1];
        d.subQuestCurrentValue[0] = d.subQuestCurrentValue[1];
        d.subQuestNumber[1] = -1;
        d.subQuestCurrentValue[1] = 0;
    }
}

int savedValuesRepaired() {
    return gLastRepairs;
}

void applySettingsText(const std::string& text) {
    applyLayout(settingsLayout(ensureDataManager()), text);
}

bool saveFileDamaged() {
    return gLastSaveDamaged;
}

bool saveDataManagerIni() {
    return storage().writeAtomic(kSaveFileName, saveFileText());
}

int loadDataManagerIni() {
    std::string text;
    const platform::FileState state = storage().readFile(kSaveFileName, &text);
    gLastSaveDamaged =
        state == platform::FileState::Unreadable ||
        (state == platform::FileState::Read && !holdsAnyKey(saveLayout(ensureDataManager()), text));
    gLastRepairs = 0;  // what an earlier load repaired says nothing about this one
    if (state != platform::FileState::Read || gLastSaveDamaged) return 1;
    applySaveText(text);
    return 0;
}

bool saveSettingManagerIni() {
    if (storage().writeAtomic(kSettingsFileName, settingsFileText())) {
        gSettingsFailureTold = false;
        return true;
    }
    // The new volume or language stays in use for this run; the player learns it will not last.
    if (!gSettingsFailureTold) {
        gSettingsFailureTold = true;
        if (auto tell = recordDuties().tellSettingsNotSaved) tell(ensureDataManager());
    }
    return false;
}

void loadSettingManagerIni(int firstRunLanguage) {
    if (auto text = storage().read(kSettingsFileName)) {
        applySettingsText(*text);
        return;
    }
    ensureDataManager().language = firstRunLanguage;
    saveSettingManagerIni();
}
