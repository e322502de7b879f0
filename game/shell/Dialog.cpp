/*
 * Shows the modal dialog and leaves the meaning of its confirm button to Navigation. showDialog
 * writes the id and text to the run settings and creates the layer, whose init copies them and
 * builds a box, a full picture or a notice by id range. Boxes end through onConfirm or onCancel,
 * notices through their own timed sequence, and all of them through onRemove. The settings'
 * dialogOpen flag, held at 1 while a Dialog object lives, turns further requests away.
 */
#include "game/shell/Dialog.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/Navigation.h"
#include "game/shell/OverEverything.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

using namespace eng;

namespace {

constexpr int kDialogZ = 100;
constexpr Color4B kDimColor{0, 0, 0, 160};
constexpr Vec2 kCentre{400, 240};
constexpr float kPopSeconds = 0.2f;

constexpr Vec2 kBoxTextAt{400, 280};
constexpr int kBoxFontSize = 20;
constexpr int kBoxTextWidth = 320;

// The hold starts after the 0.2 s pop, which makes about 2 seconds for a notice and 3 for a side
// notice.
constexpr float kNoticeHoldSeconds = 1.8f;
constexpr float kSideNoticeHoldSeconds = 2.8f;
constexpr Vec2 kSideNoticeAt{550, 240};

// Every id from 0 to 399 falls into exactly one of the four ranges. Openers must keep to them, as
// an id outside gets neither buttons nor a timer.
bool isBox(int id) {
    return id >= 0 && id <= 100;
}
bool isNotice(int id) {
    return id >= 101 && id <= 199;
}
bool isSideNotice(int id) {
    return id >= 200 && id <= 299;
}
bool isFullPicture(int id) {
    return id >= 300 && id <= 399;
}

} // namespace

// Set here and cleared only in the destructor, so a dialog that is off the screen but still
// referenced counts as open.
Dialog::Dialog(SavedProgress& progress, RunSettings& settings) : progress_(progress), settings_(settings) {
    settings_.dialogOpen = 1;
}

Dialog::~Dialog() {
    settings_.dialogOpen = 0;
}

Dialog* Dialog::create(SavedProgress& progress, RunSettings& settings) {
    return adoptCreated(new Dialog(progress, settings), [](Dialog* layer) { return layer->init(); });
}

bool Dialog::init() {
    if (!Layer::init())
        return false;
    // The copies keep dialogId() steady for confirmDialog, which receives this dialog.
    dialogId_ = settings_.dialogId;
    dialogText_ = settings_.dialogText;
    playSound(progress_, "get_sm_", 0);
    addTouchBlocker(this);
    if (LayerColor* dim = LayerColor::create(kDimColor))
        addChild(dim);
    if (isBox(dialogId_))
        buildBox();
    else if (isNotice(dialogId_))
        buildNotice(kCentre, kNoticeHoldSeconds);
    else if (isSideNotice(dialogId_))
        buildNotice(kSideNoticeAt, kSideNoticeHoldSeconds);
    else if (isFullPicture(dialogId_))
        buildFullPicture();
    saveData(progress_);
    return true;
}

// --- Building -------------------------------------------------------------------------------

void Dialog::buildBox() {
    boxSprite = Sprite::create("to_bg.png");
    boxSprite->setPosition(kCentre);
    addChild(boxSprite);
    // Button places are in the box's coordinates and follow its size, so another picture size
    // moves them along.
    const Size size = boxSprite->contentSize();
    buttonMenu = addButtons(boxSprite, "to_yes.png", "to_yes_1.png", {size.width / 2, 50}, "t_exit.png",
                            {size.width - 25, size.height - 25});
    popIn(boxSprite);
}

void Dialog::buildFullPicture() {
    boxSprite = Sprite::createWithSpriteFrameName("ct_full.png");
    boxSprite->setPosition(kCentre);
    addChild(boxSprite);
    // A width of 600 puts confirm at x = 135 and close at x = 350.
    const float w = boxSprite->contentSize().width;
    buttonMenu = addButtons(boxSprite, "to_yes.png", "to_yes_1.png", {w / 5 + 15, 75}, "p_exit.png",
                            {4 * w / 5 - 130, 75});
    popIn(boxSprite);
}

// A notice has no buttons: it pops in, shows its text, holds and goes, swallowing touches
// meanwhile. Its text sits 65 points left of the picture's centre and 10 below.
void Dialog::buildNotice(Vec2 picture, float holdSeconds) {
    const bool side = isSideNotice(dialogId_);
    noticeTextAt_ = picture + Vec2{-65, -10};
    noticeFontSize_ = side ? 18 : 20;
    noticeWidth_ = side ? 260 : 240;
    noticeSprite = Sprite::create("tostr_bg.png");
    noticeSprite->setPosition(picture);
    noticeSprite->setScale(0);
    addChild(noticeSprite);
    // Scaling from 1 to 1 is the hold: nothing moves for holdSeconds, then the notice removes
    // itself.
    noticeSprite->runAction(
        Sequence::create({ScaleTo::create(kPopSeconds, 1), CallFunc::create([this] { drawNoticeText(); }),
                          ScaleTo::create(holdSeconds, 1), CallFunc::create([this] { onRemove(); })}));
}

// Each item goes through thumbSized before it is placed. As children of the box, the buttons grow
// with it during the pop-in.
Menu* Dialog::addButtons(Sprite* box, const char* yesFile, const char* yesPressedFile, Vec2 yesAt,
                         const char* noFile, Vec2 noAt) {
    MenuItemImage* yes =
        thumbSized(MenuItemImage::create(yesFile, yesPressedFile, [this](MenuItem*) { onConfirm(); }));
    MenuItemImage* no = thumbSized(MenuItemImage::create(noFile, noFile, [this](MenuItem*) { onCancel(); }));
    yes->setPosition(yesAt);
    no->setPosition(noAt);
    yesButton = yes;
    noButton = no;
    Menu* menu = Menu::create({yes, no});
    box->addChild(menu);
    return menu;
}

// The text is drawn on the layer, which does not scale, so it comes only once the picture has its
// full size.
void Dialog::popIn(Sprite* picture) {
    picture->setScale(0);
    picture->runAction(
        Sequence::create({ScaleTo::create(kPopSeconds, 1), CallFunc::create([this] { drawBoxText(); })}));
}

void Dialog::drawBoxText() {
    drawString(this, dialogText_, kBoxTextAt, kBoxFontSize, kBoxTextWidth);
}

void Dialog::drawNoticeText() {
    drawString(this, dialogText_, noticeTextAt_, noticeFontSize_, noticeWidth_);
}

// --- Buttons ----------------------------------------------------------------------------------

void Dialog::onCancel() {
    const RefPtr<Dialog> keep(this); // removal may release the dialog during this call
    playSound(progress_, "button_", 0);
    onRemove();
}

// Navigation acts while the dialog is still on its host, and the removal follows. With no
// Navigation the dialog just closes and saves. The save scope, declared after keep, ends before
// that reference is released.
void Dialog::onConfirm() {
    const RefPtr<Dialog> keep(this);
    // Whatever the confirmation buys is saved with its price in one commit.
    const SaveScope scope;
    playSound(progress_, "button_", 0);
    // What the confirmation does knows the screens it acts on, so the layer above them says.
    if (Navigation* nav = navigation())
        nav->confirmDialog(*this);
    onRemove();
    saveData(progress_);
}

// Reached from both buttons and from the notice's sequence.
void Dialog::onRemove() {
    removeFromParent(true);
}

void showDialog(Node* scene, SavedProgress& progress, RunSettings& settings, const std::string& text,
                int dialogId) {
    if (settings.dialogOpen == 1 || !scene)
        return;
    // Both must be set before create, since init reads them. The early return above keeps a
    // refused request from overwriting what the open dialog was given.
    settings.dialogId = dialogId;
    settings.dialogText = text;
    if (Dialog* dialog = Dialog::create(progress, settings))
        scene->addChild(dialog, zOverEverything(scene, kDialogZ));
}
