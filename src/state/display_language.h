#pragma once

// The language the screens show now: the record's, or English before the record exists.
int displayLanguage();
