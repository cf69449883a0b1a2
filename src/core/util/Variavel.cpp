#include "core/util/Variavel.h"

#include "core/base/ApiUtil.h"
#include "core/db/uConnection.h"
#include "platform/db/Query.h"

namespace kelpo::core {

TVariavelRotina::TVariavelRotina(const QString& form, int usuario, bool ignorarModulo, const QString& AppName)
    : form_(form), idUsuario(usuario), fIgnorarModulo(ignorarModulo) {
  FAppName = AppName.isEmpty() ? getApplicationName() : AppName;
  modulo_ = getModuleName();
  const bool compartilhada = idUsuario == -1;
  QString sql = QStringLiteral("select * from %1 where aplicativo = :aplicativo and rotina = :rotina")
                    .arg(compartilhada ? QStringLiteral("variaveis") : QStringLiteral("variaveis_usuario"));
  if (!fIgnorarModulo) sql += QStringLiteral(" and modulo = :modulo");
  if (!compartilhada) sql += QStringLiteral(" and idUsuario = :idUsuario");
  consulta = std::make_unique<db::Query>(getConnection());
  consulta->SetSQL(sql);
  db::Params& p = consulta->Parameters();
  p.set(QStringLiteral("aplicativo"), FAppName);
  p.set(QStringLiteral("rotina"), form_);
  p.set(QStringLiteral("modulo"), modulo_);
  p.set(QStringLiteral("idUsuario"), idUsuario);
  consulta->Open();
}

TVariavelRotina::~TVariavelRotina() = default;

bool TVariavelRotina::localizar(const QString& chave) {
  return consulta->Locate(QStringLiteral("variavel"), chave);
}

bool TVariavelRotina::temValor(const QString& chave) {
  return localizar(chave);
}

bool TVariavelRotina::temValorGravado(const QString& chave) {
  return localizar(chave) && !consulta->FieldByName(QStringLiteral("valor")).AsString().isEmpty();
}

QString TVariavelRotina::Ler(const QString& chave) {
  fValorEncontrado = temValorGravado(chave);
  return fValorEncontrado ? consulta->FieldByName(QStringLiteral("valor")).AsString() : QString();
}

void TVariavelRotina::Salvar(const QString& chave, const QString& valor) {
  if (localizar(chave)) {
    consulta->Edit();
  } else {
    consulta->Append();
    consulta->FieldByName(QStringLiteral("aplicativo")).SetAsString(FAppName);
    consulta->FieldByName(QStringLiteral("modulo")).SetAsString(modulo_);
    consulta->FieldByName(QStringLiteral("rotina")).SetAsString(form_);
    consulta->FieldByName(QStringLiteral("variavel")).SetAsString(chave);
    if (idUsuario != -1) consulta->FieldByName(QStringLiteral("idUsuario")).SetAsInteger(idUsuario);
  }
  consulta->FieldByName(QStringLiteral("valor")).SetAsString(valor);
  consulta->Post();
}

void TVariavelRotina::Salvar(const QString& chave, const QString& valorPrimario,
                             const QString& valorSecundario) {
  Salvar(chave, valorPrimario.isEmpty() ? valorSecundario : valorPrimario);
}

}  // namespace kelpo::core
