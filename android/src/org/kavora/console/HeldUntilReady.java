package org.kavora.console;

import java.util.ArrayList;
import java.util.List;

// Deliveries to the app's native side, held until that side says it is ready. Android may hand an
// activity the gallery's answer before the app's C++ has registered its native methods (when it ended
// the app while the gallery was open and starts it anew for the answer); calling a native method then
// throws on Android's main thread. Plain Java, so a desktop test holds the order.
final class HeldUntilReady {
    private final List<Runnable> held = new ArrayList<>();
    private boolean ready = false;

    // Runs the delivery now when the native side is ready, else when it becomes so. Both run under
    // the lock, so a delivery never overtakes the held ones.
    synchronized void deliver(Runnable delivery) {
        if (ready)
            delivery.run();
        else
            held.add(delivery);
    }

    // Marks the native side ready and runs what was held, in the order it came.
    synchronized void open() {
        ready = true;
        for (Runnable delivery : held)
            delivery.run();
        held.clear();
    }
}
