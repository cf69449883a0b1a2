#include "ui/shell/forms/ExceptionsTorvik.h"

#include "core/base/Contexto.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/rtl/StrConvert.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/MaskEdit.h"

#include <typeinfo>

namespace kelpo::ui::shell {

namespace {

void informacaoInvalida() {
  core::mostrarMensagem(QStringLiteral("Informação inválida."), QStringLiteral("Aviso"));
}

// An empty mask: nothing but the mask's literals and blanks ("/  /", ":").
bool mascaraVazia(const QString& texto) {
  for (QChar c : texto)
    if (c.isLetterOrNumber()) return false;
  return true;
}

bool numerico(const db::Field& f) {
  const auto t = f.DataType();
  return t == rtl::Variant::Type::Float || t == rtl::Variant::Type::Currency;
}

}  // namespace

bool ApplicationException(QObject* sender, const std::exception& e) {
  const std::type_info& tipo = typeid(e);
  if (tipo == typeid(EDBEditError)) {
    auto* edit = qobject_cast<widgets::MaskEdit*>(sender);
    if (edit && mascaraVazia(edit->EditText())) {
      edit->SetText(QString());
      edit->setModified(false);
      if (auto* dbEdit = qobject_cast<widgets::DBEdit*>(sender); dbEdit && dbEdit->Field())
        dbEdit->Field()->Clear();
      return true;
    }
    informacaoInvalida();
    return true;
  }
  if (tipo == typeid(rtl::EConvertError)) {
    const QString mensagem = static_cast<const rtl::Exception&>(e).Message();
    if (mensagem.contains(u"is not a valid date") || mensagem.contains(u"is not a valid time"))
      core::mostrarMensagem(QStringLiteral("Data ou hora inválida."), QStringLiteral("Aviso"));
    else
      informacaoInvalida();
    return true;
  }
  if (tipo == typeid(db::EDatabaseError)) {
    db::Field* campo = nullptr;
    QString texto;
    if (auto* numero = qobject_cast<widgets::DBNumberEdit*>(sender)) {
      campo = numero->Field();
      texto = numero->text();
    } else if (auto* dbEdit = qobject_cast<widgets::DBEdit*>(sender)) {
      campo = dbEdit->Field();
      texto = dbEdit->Text();
    }
    if (!campo || !numerico(*campo)) return false;
    // Thousands dots typed as in "1.234,56" are dropped before converting.
    texto.remove(u'.');
    double valor = 0;
    if (rtl::TryStrToFloat(texto.trimmed(), valor)) {
      campo->SetAsCurrency(rtl::StrToCurr(texto.trimmed()));
    } else {
      informacaoInvalida();
      campo->Clear();
    }
    return true;
  }
  return false;
}

}  // namespace kelpo::ui::shell
