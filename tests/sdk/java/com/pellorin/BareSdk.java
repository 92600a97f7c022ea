package com.pellorin;

/** An SDK class that lacks most methods and has others under another signature. */
public final class BareSdk {
  private BareSdk() {}

  public static boolean hasVideo(String kind) { return true; }
  public static int isUpDate() { return 0; }
  public static void showBanner(int kind) {}
}
