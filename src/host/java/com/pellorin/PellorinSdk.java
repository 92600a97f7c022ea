package com.pellorin;

import java.awt.GraphicsEnvironment;
import java.io.IOException;
import javax.swing.JOptionPane;
import javax.swing.SwingUtilities;

/**
 * The Java side of the desktop game: the SDK class whose static methods the core calls. A rewarded
 * video is always ready and is watched a second after it is asked for; a purchase succeeds half a
 * second after it is asked for and costs nothing; both answers come from a thread of their own
 * through the native callbacks. No other advertisement and no update is ever ready. Every call is
 * written to the verbose log (standard error, when the property "quintaro.verbose" is true).
 *
 * <p>Loading the class loads the core library named by the property "quintaro.core", whose load
 * hook makes the game's application object.
 */
public final class PellorinSdk {
  private static final long VIDEO_MILLIS = 1000;
  private static final long PURCHASE_MILLIS = 500;
  private static final int ANSWER_OK = 1;
  private static final int ANSWER_FAILED = 0;
  private static final boolean VERBOSE = Boolean.getBoolean("quintaro.verbose");

  static {
    String core = System.getProperty("quintaro.core");
    if (core != null) System.load(core);
  }

  private PellorinSdk() {}

  // The answers, implemented by the core.
  static native void VideoCallBack(int result, int unused);
  static native void BuyCallBack(int result, int goodsId);
  static native void HasCallBack(int first, int second);
  static native void gotoMarketCallBack();
  static native void isOpenCallBack(String key, int value);
  static native void DataCallback(String text);

  // Advertisements.
  public static void showInterstitial(String placement) { log("showInterstitial", placement); }
  public static void showBanner() { log("showBanner"); }
  public static void hideBanner() { log("hideBanner"); }
  public static void showNative(int placement, String name) { log("showNative", placement, name); }
  public static boolean hasNative(String placement) { log("hasNative", placement); return false; }
  public static boolean hasInters(int kind) { log("hasInters", kind); return false; }
  public static void closeAd(int kind) { log("closeAd", kind); }

  public static boolean hasVideo(int kind) { log("hasVideo", kind); return true; }

  public static void showExcitationVideo(String placement) {
    log("showExcitationVideo", placement);
    later(VIDEO_MILLIS, () -> VideoCallBack(ANSWER_OK, 0));
  }

  // The store.
  public static void buyGoods(float price, String goodsId, String name, String description) {
    log("buyGoods", price, goodsId, name, description);
    int id;
    try {
      id = Integer.parseInt(goodsId);
    } catch (NumberFormatException e) {
      later(PURCHASE_MILLIS, () -> BuyCallBack(ANSWER_FAILED, 0));
      return;
    }
    later(PURCHASE_MILLIS, () -> BuyCallBack(ANSWER_OK, id));
  }

  // Analytics.
  public static void UMStartLevel(String level) { log("UMStartLevel", level); }
  public static void UMFinishLevel(String level) { log("UMFinishLevel", level); }
  public static void UMFailLevel(String level) { log("UMFailLevel", level); }

  public static void UMUserAgent(String category, String name, int count, double value, int extra) {
    log("UMUserAgent", category, name, count, value, extra);
  }

  public static void FirebaselogEvent(String name, String first, String second, String third) {
    log("FirebaselogEvent", name, first, second, third);
  }

  // The rest of the platform.
  public static void SignIn(int day) { log("SignIn", day); }
  public static void Vitality(int millisUntilFull) { log("Vitality", millisUntilFull); }
  public static void FacebookShare(int pet) { log("FacebookShare", pet); }
  public static boolean isUpDate() { log("isUpDate"); return false; }

  /**
   * The exit dialog: Quit closes the game as the window's close button does, Stay keeps it. Without
   * a display the game stays.
   */
  public static void GameOut() {
    log("GameOut");
    if (GraphicsEnvironment.isHeadless()) {
      say("PellorinSdk: no display for the exit dialog; the game stays");
      return;
    }
    SwingUtilities.invokeLater(() -> {
      Object[] choices = {"Quit", "Stay"};
      int chosen = JOptionPane.showOptionDialog(null, "Quit the game?", "Quintaro",
          JOptionPane.DEFAULT_OPTION, JOptionPane.QUESTION_MESSAGE, null, choices, choices[1]);
      // The host shuts down on SIGTERM, through the background, as on closing its window.
      if (chosen == 0) quit();
    });
  }

  /** Sends the game SIGTERM, on which the host goes to the background and shuts down. */
  private static void quit() {
    String pid = String.valueOf(ProcessHandle.current().pid());
    try {
      new ProcessBuilder("kill", "-TERM", pid).inheritIO().start();
    } catch (IOException e) {
      say("PellorinSdk: cannot quit: " + e);
    }
  }

  private static void later(long millis, Runnable answer) {
    Thread thread = new Thread(() -> {
      try {
        Thread.sleep(millis);
      } catch (InterruptedException e) {
        return;
      }
      answer.run();
    }, "pellorin-sdk-answer");
    // The answer of a game that is closing is not waited for.
    thread.setDaemon(true);
    thread.start();
  }

  private static void log(String method, Object... args) {
    if (!VERBOSE) return;
    StringBuilder line = new StringBuilder("PellorinSdk.").append(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(", ");
      line.append(args[i]);
    }
    say(line.append(')').toString());
  }

  private static void say(String line) {
    if (VERBOSE) System.err.println(line);
  }
}
