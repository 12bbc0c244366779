#pragma once

// The sign-in form's fields, as an error on the status line names them.
enum SignInField : unsigned {
    OWNER_NAME = 1U << 0U,
    BUSINESS_NAME = 1U << 1U,
    SECTOR = 1U << 2U,
    PHONE = 1U << 3U,
    PASSWORD = 1U << 4U,
    PASSWORD_CONFIRM = 1U << 5U,
    QUESTION = 1U << 6U,
    ANSWER = 1U << 7U,
    EVERY_FIELD = (1U << 8U) - 1U,
};
