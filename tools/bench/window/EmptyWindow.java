/** The floor under the game's start-up and memory: a Java VM that opens an empty SDL window. */
public final class EmptyWindow {
    private EmptyWindow() {}

    private static native int show();

    /** Takes the path of its library. */
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(show());
    }
}
