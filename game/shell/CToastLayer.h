// The game's one modal dialog: a confirmation box for spending in-game money (buying a weapon or
// a piece of equipment, repairing the carried weapon, the mission's weapon offer, the locked
// endless mission) and a short self-closing notice for everything else. The dialog id chosen by
// the opener selects both the look and what the confirm button does:
//
//   0-9      confirmation box   buy weapon id
//   10-13    confirmation box   buy equipment piece id - 10
//   15       confirmation box   buy weapon 9 at 80 % of its price during a mission and carry it
//   17       confirmation box   repair the carried weapon
//   50       confirmation box   nothing but closing (a progress store moved aside, StoreNotices.h)
//   110      notice, 1.8 s      (texts of rewards and refusals)
//   210      side notice, 2.8 s (first-mission tutorial)
//   310      full-picture box   open the weapon shop at weapon 9 (from the campaign map)
//
// The look goes by range: 0-100 box, 101-199 notice, 200-299 side notice, 300-399 picture box.
// At most one dialog exists at a time (runSettings().dialogOpen); open it only through creatToast.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Menu;
class MenuItem;
class Node;
class Sprite;
} // namespace eng

class CToastLayer : public eng::Layer {
public:
    // Ids with a meaning of their own; the buy ids are the weapon and equipment indices.
    enum Id {
        kBuyGunFirst = 0,
        kBuyGunLast = 9,
        kBuyEquipFirst = 10,
        kBuyEquipLast = 13,
        kMissionGunOffer = 15,
        kRepairGun = 17,
        kNotice = 110,
        kSideNotice = 210,
        kEndlessLocked = 310,
    };

    // A dialog for the id and text of runSettings().dialogId and runSettings().dialogText.
    static CToastLayer* CreateToastLayer();
    bool init() override;

    // Draws the text of a confirmation box.
    virtual void toastOver();
    // Draws the text of a notice.
    virtual void onStrOver();
    // The confirm button: acts by id, closes the dialog and saves.
    virtual void ExitYes();
    // The close button.
    virtual void ExitNo();
    // Removes the dialog.
    virtual void onRemove();

    int toastId() const { return toastId_; }
    const std::string& toastText() const { return toastText_; }

    eng::Sprite* boxSprite = nullptr;    // the confirmation box or the full picture
    eng::Sprite* noticeSprite = nullptr; // the notice picture
    eng::Menu* buttonMenu = nullptr;
    eng::MenuItem* yesButton = nullptr;
    eng::MenuItem* noButton = nullptr;

protected:
    CToastLayer();
    ~CToastLayer() override;

private:
    void buildBox();
    void buildNotice(eng::Vec2 picture, float holdSeconds);
    void buildFullPicture();
    eng::Menu* addButtons(eng::Sprite* box, const char* yesFile, const char* yesPressedFile, eng::Vec2 yesAt,
                          const char* noFile, eng::Vec2 noAt);
    void popIn(eng::Sprite* picture);

    int toastId_ = 0;
    std::string toastText_;
    eng::Vec2 noticeTextAt_;
    int noticeFontSize_ = 20;
    int noticeWidth_ = 240;
};

// Opens the dialog `dialogId` with `text` on `scene` at z 100, unless a dialog is open already
// (then the request is dropped). Pass the front-end host in the front end, the mission host in a
// mission.
void creatToast(eng::Node* scene, const std::string& text, int dialogId);
