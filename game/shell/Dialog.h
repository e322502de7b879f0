// The game's one modal dialog: a confirmation box for spending in-game money (buying a weapon or
// a piece of equipment, repairing the carried weapon, the mission's weapon offer, the locked
// endless mission) and a short self-closing notice for everything else. The dialog id chosen by
// the opener (DialogId, GameIds.h) selects both the look and what the confirm button does.
// At most one dialog exists at a time (RunSettings::dialogOpen); open it only through showDialog.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Menu;
class MenuItem;
class Node;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class Dialog : public eng::Layer {
public:
    // A dialog for the id and text of settings.dialogId and settings.dialogText. `progress` is
    // saved when the dialog closes; both outlive the dialog.
    static Dialog* create(SavedProgress& progress, RunSettings& settings);
    bool init() override;

    // Draws the text of a confirmation box.
    virtual void drawBoxText();
    // Draws the text of a notice.
    virtual void drawNoticeText();
    // The confirm button: acts by id, closes the dialog and saves.
    virtual void onConfirm();
    // The close button.
    virtual void onCancel();
    // Removes the dialog.
    virtual void onRemove();

    int dialogId() const { return dialogId_; }
    SavedProgress& progress() const { return progress_; }
    RunSettings& settings() const { return settings_; }
    const std::string& dialogText() const { return dialogText_; }

    eng::Sprite* boxSprite = nullptr;    // the confirmation box or the full picture
    eng::Sprite* noticeSprite = nullptr; // the notice picture
    eng::Menu* buttonMenu = nullptr;
    eng::MenuItem* yesButton = nullptr;
    eng::MenuItem* noButton = nullptr;

protected:
    Dialog(SavedProgress& progress, RunSettings& settings);
    ~Dialog() override;

private:
    void buildBox();
    void buildNotice(eng::Vec2 picture, float holdSeconds);
    void buildFullPicture();
    eng::Menu* addButtons(eng::Sprite* box, const char* yesFile, const char* yesPressedFile, eng::Vec2 yesAt,
                          const char* noFile, eng::Vec2 noAt);
    void popIn(eng::Sprite* picture);

    SavedProgress& progress_;
    RunSettings& settings_;
    int dialogId_ = 0;
    std::string dialogText_;
    eng::Vec2 noticeTextAt_;
    int noticeFontSize_ = 20;
    int noticeWidth_ = 240;
};

// Opens the dialog `dialogId` with `text` on `scene` at z 100, unless a dialog is open already
// (then the request is dropped). Pass the front-end host in the front end, the mission host in a
// mission.
void showDialog(eng::Node* scene, SavedProgress& progress, RunSettings& settings, const std::string& text,
                int dialogId);
