#pragma once

#include <functional>

// A panel's open flag (`enabled`): an int to whoever reads or sets it, but every change is
// counted and told to the panel, so that no press can outlive the opening it began on.
class PanelSwitch {
  public:
    explicit PanelSwitch(std::function<void()> changed) : changed_(std::move(changed)) {}
    PanelSwitch(const PanelSwitch&) = delete;
    PanelSwitch& operator=(const PanelSwitch&) = delete;

    operator int() const { return value_; }  // NOLINT: read as the int it stands for
    PanelSwitch& operator=(int value) {
        if (value == value_) return *this;
        value_ = value;
        ++changes_;
        if (changed_) changed_();
        return *this;
    }
    // Grows at every opening and closing.
    unsigned changes() const { return changes_; }

  private:
    int value_ = 0;
    unsigned changes_ = 0;
    std::function<void()> changed_;
};
