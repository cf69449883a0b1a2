#include "core/base/uBrennExceptions.h"

namespace kelpo::core {

namespace {

void definirStatus(EBrennResponseException& e, int codigo, const char* titulo, const char* explicacao) {
  e.SetStatusCode(codigo);
  e.SetStatusTitle(QString::fromUtf8(titulo));
  e.SetStatusMessage(QString::fromUtf8(explicacao));
}

QString mensagemGeral(const QString& msg, const std::exception* error) {
  if (!error) return msg;
  return msg + QStringLiteral(": ") + exceptionMessage(*error).trimmed();
}

}  // namespace

EInvalidRequestException::EInvalidRequestException(const QString& msg, const std::exception* error)
    : EBrennResponseException(msg, error) {
  definirStatus(*this, 400, "Requisição inválida",
                "Assinatura do método incorreta ou parâmetros não validados (tratamento de erros de "
                "entrada) ou VERBO não suportado");
}

EInvalidTokenException::EInvalidTokenException(const QString& msg, const std::exception* error)
    : EBrennResponseException(msg, error) {
  definirStatus(*this, 401, "Não autorizado",
                "Falha na autenticação token. Expirado, revogado ou inexistente");
}

EConflictRequestException::EConflictRequestException(const QString& msg, const std::exception* error)
    : EBrennResponseException(msg, error) {
  definirStatus(*this, 409, "Conflito de requisição",
                "O pedido não pôde ser concluído devido a um conflito com o recurso solicitado.");
}

EGeneralException::EGeneralException(const QString& msg, const std::exception* error)
    : EBrennResponseException(mensagemGeral(msg, error), error) {
  definirStatus(*this, 500, "Erro interno",
                "Falha interna do sistema ou proveniente do ambiente operacional");
}

}  // namespace kelpo::core
