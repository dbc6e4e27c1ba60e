/* Preloaded into the program by the exit test: each of Qt's Wayland event threads returns
 * 50 ms late from every condition wait, so that a window closing before such a thread has run
 * (the race that leaves a prepared read behind in Qt 6.4's teardown) happens every time. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <string.h>
#include <sys/prctl.h>
#include <time.h>

static int IsWaylandEventThread(void) {
    char name[16] = {0};
    prctl(PR_GET_NAME, name, 0, 0, 0);
    return strncmp(name, "WaylandEventThr", 15) == 0;
}

static void LateReturn(void) {
    if (IsWaylandEventThread()) {
        const struct timespec delay = {0, 50 * 1000 * 1000};
        nanosleep(&delay, NULL);
    }
}

int pthread_cond_wait(pthread_cond_t* cond, pthread_mutex_t* mutex) {
    static int (*real)(pthread_cond_t*, pthread_mutex_t*);
    if (real == NULL) {
        real = (int (*)(pthread_cond_t*, pthread_mutex_t*))dlsym(RTLD_NEXT, "pthread_cond_wait");
    }
    const int result = real(cond, mutex);
    LateReturn();
    return result;
}
