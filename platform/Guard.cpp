/*
 * Turns any exception into the standard error box: Guarded runs the work and catches everything,
 * and ShowCurrentException rethrows the exception to pick its text.
 */
#include "platform/Guard.h"

#include <exception>
#include <new>

#include "platform/IOError.h"
#include "platform/MessageService.h"

namespace {
const QString kCaption = QStringLiteral("Quandrel");
}

void ShowCurrentException() {
  QString text;
  try {
    // Rethrows the exception being handled, so outside a catch block this terminates; the
    // program's own errors are caught before std::exception, from which they derive.
    throw;
  } catch (const IOError& e) {
    text = e.text();
  } catch (const OverflowError& e) {
    text = e.text();
  } catch (const std::bad_alloc&) {
    text = QStringLiteral("Zu wenig Arbeitsspeicher");
  } catch (const std::exception& e) {
    text = QString::fromUtf8(e.what());
  } catch (...) {
    text = QStringLiteral("Unbekannter Fehler");
  }
  CurrentMessageService()->box(MessageService::Icon::Error, kCaption, text);
}

bool Guarded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}
