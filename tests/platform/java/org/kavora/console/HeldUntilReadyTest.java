package org.kavora.console;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

// The order of the gallery's answer against the app's native side: what comes before the natives are
// registered waits for them, in the order it came, and nothing reaches them twice.
public final class HeldUntilReadyTest {
    private static int passed = 0;
    private static int failed = 0;

    public static void main(String[] arguments) throws Exception {
        heldUntilOpenedInOrder();
        deliveredAtOnceWhenReady();
        noDeliveryOvertakesHeldOnes();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    private static void check(String what, boolean holds) {
        if (holds) {
            ++passed;
            return;
        }
        ++failed;
        System.out.println("FAIL: " + what);
    }

    private static void heldUntilOpenedInOrder() {
        HeldUntilReady nativeSide = new HeldUntilReady();
        List<String> reached = new ArrayList<>();
        nativeSide.deliver(() -> reached.add("window insets"));
        nativeSide.deliver(() -> reached.add("gallery answer"));
        check("nothing reaches a native side that is not registered yet", reached.isEmpty());
        nativeSide.open();
        check("what was held arrives in order once ready",
              reached.equals(List.of("window insets", "gallery answer")));
        nativeSide.open();
        check("a second opening delivers nothing twice", reached.size() == 2);
    }

    private static void deliveredAtOnceWhenReady() {
        HeldUntilReady nativeSide = new HeldUntilReady();
        nativeSide.open();
        List<String> reached = new ArrayList<>();
        nativeSide.deliver(() -> reached.add("gallery answer"));
        check("a delivery to a ready native side arrives at once", reached.equals(List.of("gallery answer")));
    }

    // The picture is read on a thread of its own while the app's thread opens the gate.
    private static void noDeliveryOvertakesHeldOnes() throws InterruptedException {
        HeldUntilReady nativeSide = new HeldUntilReady();
        List<Integer> reached = new ArrayList<>();
        for (int i = 0; i < 100; ++i) {
            int held = i;
            nativeSide.deliver(() -> reached.add(held));
        }
        CountDownLatch started = new CountDownLatch(1);
        Thread reader = new Thread(() -> {
            started.countDown();
            for (int i = 100; i < 200; ++i) {
                int later = i;
                nativeSide.deliver(() -> reached.add(later));
            }
        });
        reader.start();
        started.await(5, TimeUnit.SECONDS);
        nativeSide.open();
        reader.join(5000);
        boolean ordered = reached.size() == 200;
        for (int i = 0; ordered && i < 100; ++i)
            ordered = reached.get(i) == i;
        check("every delivery arrives once, the held ones first", ordered);
    }
}
