#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace kv {

class KVSoundController;
class URLHandler;
class KVWelcome;
class KVSelectionScreen;
class KVContainer;
class KVFinalDressupOutput;
class KVCreditScreen;
class KVInstructions;
class KVMyTransitionManager;
class ParentalGate;

// The root of the game: it owns the whole screen, runs the game-state machine, creates and
// removes every screen, answers the Back key, goes quiet in the background and keeps the
// app-wide fields through which the screens pass data to each other.
class Kivaro : public rt::MovieClip {
  public:
    // ---- The game states: GAME_STATE names the screen that is up ----
    static constexpr const char* STATE_MENU = "menu";
    static constexpr const char* STATE_SELECTION = "selection";
    static constexpr const char* STATE_GAME = "game";
    static constexpr const char* STATE_OUTPUT = "output";
    static constexpr const char* STATE_CREDITS = "credits";
    static constexpr const char* STATE_INSTRUCTIONS = "inst";
    static constexpr const char* STATE_PAUSE = "pause";  // a level while the app is away

    // ---- The two changes of screen that play the circular reveal ----
    static constexpr int TRANSITION_TO_OUTPUT = 3;  // into the celebration screen
    static constexpr int TRANSITION_TO_LEVEL = 5;   // into a level

    // ---- App-wide fields: they live for one run and are never saved ----
    static inline std::shared_ptr<KVSoundController> soundController;
    static inline std::string GAME_STATE = STATE_MENU;
    static inline int CURRENT_LEVEL = 1;
    static inline bool REPLAY = false;
    static inline bool TRANSITION_IS_PLAYING = false;
    static inline bool musicOff = false;
    static inline bool soundOff = false;
    static inline bool welcomeCreation = true;
    static inline bool SHOW_AUTOPAN = true;
    static inline bool SHOW_AUTOPAN2 = true;
    static inline bool POLICE_PLAYED = false;
    static inline std::shared_ptr<rt::MovieClip> signatureMC;
    static inline std::shared_ptr<rt::BitmapData> photoImageData;

    // ---- The police look, as Done left it: the celebration screen rebuilds it from here ----
    // Label fields hold the slots' frame labels of the latest Done of this run and are read
    // only while POLICE_PLAYED is true. Hue fields follow the picks as they happen; none means
    // base colours. Front and back hair share one hue.
    static inline std::string capCurrentLabel_Police = "blank";
    static inline std::string topCurrentLabel_Police = "blank";
    static inline std::string bottomCurrentLabel_Police = "blank";
    static inline std::string dressCurrentLabel_Police = "blank";
    static inline std::string shoesCurrentLabel_Police = "blank";
    static inline std::string lhsCurrentLabel_Police = "blank";
    static inline std::string rhsCurrentLabel_Police = "blank";
    static inline std::string hairCurrentLabel_Police = "default";
    static inline std::string backHairCurrentLabel_Police = "blank";
    static inline std::string defaultTopCurrentLabel_Police = "blank";
    static inline std::string defaultBottomCurrentLabel_Police = "blank";
    static inline std::optional<std::string> bgCurrentLabel_Police;
    static inline std::string groundCurrentLabel_Police = "blank";
    static inline std::optional<int> hairAdjColor_Police;
    static inline std::optional<int> topAdjColor_Police;
    static inline std::optional<int> bottomAdjColor_Police;
    static inline std::optional<int> dressAdjColor_Police;
    static inline std::optional<int> shoesAdjColor_Police;
    static inline std::optional<int> capAdjColor_Police;

    // Sets the app-wide fields to their first values (a new run).
    static void resetAppFields();

    // `portal` is the distribution channel the host handed over; empty when no host did.
    explicit Kivaro(const std::string& portal = "");
    ~Kivaro() override;

    // Starts the game once the shell is on the stage: registers its listeners and shows the
    // welcome screen.
    void start();

    // ---- Host hand-off ----
    void setPortal(const std::string& code = "GP");
    void setOSDefinitions(const std::string& os);

    // ---- Screens ----
    void createWelcome();
    void createSelectionScreen();
    void startGame();
    void startLevel();
    void createOutputScreen();
    void removeOutputScreen();
    void createCreditScreen();
    void removeCreditScreen();
    void createInstructionScreen();
    void removeInstructionScreen();

    // ---- Photo and badge ----
    void createSavedToGallery();
    void removeSavedGallery();
    void saveImage();

    // ---- Music and sounds ----
    void playSparkleSFX();
    void decideSound();
    int randomRange(int min, int max);

    // ---- Transitions between screens ----
    void playTransition(int mode);
    void removeTransition(int mode);
    // Draws the screen a transition of `mode` leads to into bmpData1, the reveal's picture.
    // Draws rows `top` to `bottom` of the new screen into its reveal's picture; whether the
    // picture is whole.
    bool drawNewScreen(int mode, float top, float bottom);

    void pauseGame();
    void unpauseGame();
    void closeGame();

    // ---- The grown-up's gate before a web page ----
    // Shows the gate above everything, unless one is up already; `onPassed` opens the page.
    void showParentalGate(std::function<void()> onPassed);
    // Takes the gate down, opening nothing.
    void closeParentalGate();
    const std::shared_ptr<ParentalGate>& parentalGate() const { return parentalGate_; }

    // The screens now alive (null while a screen does not exist).
    const std::shared_ptr<KVWelcome>& welcome() const { return welcome_; }
    const std::shared_ptr<KVSelectionScreen>& selectionScreen() const { return selectionScreen_; }
    const std::shared_ptr<KVContainer>& container() const { return container_; }
    const std::shared_ptr<KVFinalDressupOutput>& outputScreen() const { return outputScreen_; }
    const std::shared_ptr<KVCreditScreen>& creditScreen() const { return creditScreen_; }
    const std::shared_ptr<KVInstructions>& instructionScreen() const { return instructionScreen_; }
    const std::shared_ptr<URLHandler>& urlHandler() const { return urlHandler_; }
    const std::shared_ptr<rt::BitmapData>& bmpData1() const { return bmpData1_; }
    const std::shared_ptr<rt::BitmapData>& bmpData2() const { return bmpData2_; }
    const std::shared_ptr<rt::MovieClip>& circle() const { return circle_; }

  private:
    void onKeyDown(rt::Event& event);
    void onFrame(rt::Event& event);
    // The board, built ahead on a quiet frame of a level or the celebration screen, so that
    // going back to it costs no frame the building of a board; a fresh one when there is none
    // (or the one built ahead no longer fits the first visit's slide).
    std::shared_ptr<KVSelectionScreen> boardToShow();
    void onActivate(rt::Event& event);
    void onDeactivate(rt::Event& event);
    void clearGraphics();
    void clearGraphics1();
    template <class T>
    void showFromWelcome(const char* state, std::shared_ptr<T>& screen, const char* libraryClass);
    void restoreVolumes();
    // Draws what the shell shows now into bmpData2, the old-screen picture of a transition.
    void captureOldScreen();
    // Asks the runtime to let go of textures and sounds nothing uses any more.
    void collectGarbage();
    // Drops the level taken down by clearGraphics, and what only it used.
    void dropLeftLevel();
    void registerState();

    std::shared_ptr<URLHandler> urlHandler_;
    std::shared_ptr<KVWelcome> welcome_;
    std::shared_ptr<KVSelectionScreen> selectionScreen_;
    std::shared_ptr<KVSelectionScreen> boardAhead_;
    bool boardAheadSlides_ = false;  // SHOW_AUTOPAN when it was built
    int quietFrames_ = 0;
    std::shared_ptr<KVContainer> container_;
    // The level clearGraphics took down, let go on the first frame no reveal plays: taking a
    // whole level apart and giving back its pages then costs the frame of the change nothing.
    std::shared_ptr<KVContainer> leftLevel_;
    std::shared_ptr<KVFinalDressupOutput> outputScreen_;
    std::shared_ptr<KVCreditScreen> creditScreen_;
    std::shared_ptr<KVInstructions> instructionScreen_;
    std::shared_ptr<rt::MovieClip> savedToGallery_;
    std::shared_ptr<rt::BitmapData> bmpData1_;
    std::shared_ptr<rt::BitmapData> bmpData2_;
    std::shared_ptr<rt::Bitmap> bmpHolder_;
    std::shared_ptr<rt::MovieClip> circle_;
    std::shared_ptr<KVMyTransitionManager> transitionManager_;
    std::shared_ptr<ParentalGate> parentalGate_;
    bool started_ = false;
};

// The shell, when `object` is the shell (a screen's parent, a level's grandparent); else null.
Kivaro* asShell(rt::DisplayObject* object);

}  // namespace kv
