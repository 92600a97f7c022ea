package com.pellorin;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/** What the SDK tests ask of the Java side: the SDK class's log, and answers sent from Java threads. */
public final class SdkProbe {
  private static ByteArrayOutputStream captured;

  private SdkProbe() {}

  /** From now on the standard error stream is kept for `taken`. */
  public static void capture() {
    captured = new ByteArrayOutputStream();
    System.setErr(new PrintStream(captured, true, StandardCharsets.UTF_8));
  }

  /** What was written to standard error since the last call. */
  public static String taken() {
    String text = captured.toString(StandardCharsets.UTF_8);
    captured.reset();
    return text;
  }

  public static void sendSwitch(String key, int value) { onThread(() -> PellorinSdk.isOpenCallBack(key, value)); }
  public static void sendData(String text) { onThread(() -> PellorinSdk.DataCallback(text)); }
  public static void sendNullData() { onThread(() -> PellorinSdk.DataCallback(null)); }
  public static void sendHas(int first, int second) { onThread(() -> PellorinSdk.HasCallBack(first, second)); }
  public static void sendMarket() { onThread(PellorinSdk::gotoMarketCallBack); }

  private static void onThread(Runnable answer) {
    Thread thread = new Thread(answer, "sdk-probe");
    thread.setDaemon(true);
    thread.start();
  }
}
