#pragma once

// What a main-screen dialogue reads from the panel that owns it. The market store and the
// quest panel derive from this and set the dialogue's parentsSystem to themselves.
class DialogueOwner {
  public:
    // The panel's `enabled`: the dialogue types, draws and takes touches only while it is 1.
    virtual int dialogueOwnerEnabled() const = 0;
    // The store's `cityNumber`.
    virtual int dialogueCityNumber() const { return -1; }
    // The quest panel's `questType` and `questNumber`.
    virtual int dialogueQuestType() const { return 0; }
    virtual int dialogueQuestNumber() const { return -1; }

  protected:
    ~DialogueOwner() = default;
};
