// The program's forms by class name: a screen registers its class at start-up
// and frames, pickers and menus create it by that name with an owner. An
// unknown name raises EClassNotFound ("Classe "X" inexistente.").
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/widgets/Form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kelpo::widgets {

class EClassNotFound : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// Builds an instance (access check and creation step included) with its owner.
using FormFactory = std::function<std::unique_ptr<Form>(QWidget* owner)>;

// Registers (or replaces) a class; a later registration under the same name wins.
void RegisterFormClass(const QString& className, FormFactory factory);
template <class T>
void RegisterFormClass(const QString& className) {
  RegisterFormClass(className, [](QWidget* owner) { return std::unique_ptr<Form>(Form::create<T>(owner)); });
}
void UnregisterFormClass(const QString& className);
bool FormClassRegistered(const QString& className);
QStringList RegisteredFormClasses();

// A new instance of the class; EClassNotFound when nothing is registered under the name.
std::unique_ptr<Form> CreateFormByName(const QString& className, QWidget* owner = nullptr);

}  // namespace kelpo::widgets
