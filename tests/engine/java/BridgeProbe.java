/** The static methods that the Java bridge's tests call. */
public final class BridgeProbe {
  private static int pings;
  private static String remembered = "";

  public static void ping() { pings++; }
  public static int pings() { return pings; }

  // Two methods of one name: the signature picks one.
  public static int add(int a, int b) { return a + b; }
  public static int add(int a, int b, int c) { return a + b + c; }

  public static long twice(long value) { return value * 2; }
  public static boolean not(boolean value) { return !value; }
  public static String echo(String text) { return text; }
  public static String nothing() { return null; }
  public static void remember(String text) { remembered = text; }
  public static String remembered() { return remembered; }

  public static String describe(String s, int i, long j, boolean z, float f, double d) {
    return s + "|" + i + "|" + j + "|" + z + "|" + f + "|" + d;
  }

  public static boolean fail(String why) { throw new IllegalStateException(why); }
}
