// Starts a program and watches the X server from outside: prints the milliseconds from
// exec until a window of the given size is mapped and first painted, and the program's
// peak resident memory in KiB. Usage: startup_probe WIDTH HEIGHT PROGRAM [ARG...]
// (WIDTH and HEIGHT 0: the first window the program maps, whatever its size).
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const int width = atoi(argv[1]), height = atoi(argv[2]);
    Display* dpy = XOpenDisplay(NULL);
    int damageEvent, damageError;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 2;
    }
    // Every new top-level window gets a damage watch before it can be mapped.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    double painted = -1;
    Window mapped = 0;
    while (painted < 0) {
        if (!XPending(dpy)) {
            struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
            if (poll(&p, 1, 20000) <= 0) break;
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == CreateNotify &&
            (width == 0 || (ev.xcreatewindow.width == width && ev.xcreatewindow.height == height))) {
            XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (ev.type == MapNotify) {
            mapped = ev.xmap.window;
        } else if (ev.type == damageEvent + XDamageNotify) {
            const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&ev;
            if (d->drawable == mapped) painted = NowMs();
        }
    }
    usleep(200 * 1000);  // let the first frame settle before the process is ended
    kill(pid, SIGTERM);
    int status;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    if (painted < 0) {
        fprintf(stderr, "no window of %dx%d was painted\n", width, height);
        return 1;
    }
    printf("%.1f %ld\n", painted - start, usage.ru_maxrss);
    return 0;
}
