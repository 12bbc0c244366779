/*
 * Offers random strings over fixed alphabets, all built by one private picker.
 */
#pragma once

#include <QString>

class RandomToken {
public:
    static QString digits(int length);
    static QString lowerAlphanumeric(int length);
    static QString upperAlphanumeric(int length);
    static QString sessionId();

private:
    static QString pick(const char *alphabet, int length);
};
