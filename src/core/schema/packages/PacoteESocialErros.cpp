// The application errors of the eSocial side, declared once: each code is a
// function of the package returning (codigo, descricao); the two whose text a
// session may change read it from the session settings
// `pck_kelpo_esocial.erro_20050_descricao` and `..._20060_descricao`.
#include "core/schema/packages/PacoteESocial.h"
#include "core/schema/packages/RotinaPacote.h"

namespace kelpo::core::pacotes {

namespace {

struct TErro {
  int codigo;
  const char16_t* descricao;  // null: the raiser writes the text
};

constexpr TErro kErros[] = {
    {20999, u"Ambiente eSocial exigido (S-1.0) não está ativo."},
    {20000, u"Chave primária não definida ou inválida."},
    {20010, u"Exclusão inválida! Existem dependências na tabela do eSocial."},
    {20020,
     u"O registro está pendente de validação no eSocial, ou na fila de envio para o esocial. Aguarde o "
     u"retorno."},
    {20030, u"Já existe um estabelecimento com o mesmo tipo e número de inscrição deste departamento."},
    {20040, u"Já existe um estabelecimento com o mesmo tipo e número de inscrição desta hierarquia."},
    {20050,
     u"Não é possível fazer uma retificação para o colaborador %s%, porque existe um evento de alteração "
     u"sendo processado."},
    {20060,
     u"Não é possível fazer uma alteração para o colaborador %s%, porque existe um evento de retificação do "
     u"cadastro inicial sendo processado."},
    {20070, u"Recibo original não localizado."},
    {20080, u"O evento informado já possui uma exclusão em processamento (S-3000)."},
    {20081,
     u"O registro possui um evento de exclusão (S-3000) que está pendente de validação no eSocial. Aguarde "
     u"o retorno."},
    {20082, nullptr},
    {20083, nullptr},
    {20084, u"Não é permitido processamento em paralelo"},
    {20085, u"Registro de inclusão não foi enviado ao eSocial(S-2200)"},
    {20090, u"Registro de inclusão do beneficiário não localizado(S-2400)"},
    {20091, u"Registro de alteração do beneficiário não localizado(S-2405)"},
};

const char16_t* const kErroFixo = uR"(return row({{codigo}}, {{descricao}})::pck_kelpo_esocial.terro;)";

// The session's text, else the declared one.
const char16_t* const kErroSessao =
    uR"(return row({{codigo}}, coalesce(nullif(current_setting('pck_kelpo_esocial.erro_{{numero}}_descricao', true), ''),
  {{descricao}}))::pck_kelpo_esocial.terro;)";

QString literal(const char16_t* texto) {
  if (!texto) return QStringLiteral("null");
  return '\'' + QString::fromUtf16(texto).replace('\'', QStringLiteral("''")) + '\'';
}

}  // namespace

void carregarTiposErro(TPackage& pacote) {
  pacote.AddStatment(QStringLiteral("-- Início das declarações de tipos de erros."), vPublic);
  pacote.AddType(QStringLiteral("terro"), QStringLiteral("record (codigo numeric(5), descricao text)"),
                 QString(), vPublic);
  for (const TErro& e : kErros) {
    const QString numero = QString::number(e.codigo);
    const QString nome = QStringLiteral("terro_") + numero;
    const QByteArray nomeLatin = nome.toLatin1();
    const TValoresModelo valores{{QStringLiteral("codigo"), QString::number(-e.codigo)},
                                 {QStringLiteral("descricao"), literal(e.descricao)}};
    adicionar(pacote, {nomeLatin.constData(), u"", u"pck_kelpo_esocial.terro", u"", kErroFixo}, valores);
  }
  pacote.AddStatment(QStringLiteral("-- Término das declarações de tipos de erros."), vPublic);
  for (int codigo : {20050, 20060}) {
    const TErro* e = nullptr;
    for (const TErro& x : kErros)
      if (x.codigo == codigo) e = &x;
    const QByteArray nome = QStringLiteral("erro_%1").arg(codigo).toLatin1();
    adicionar(pacote, {nome.constData(), u"", u"pck_kelpo_esocial.terro", u"", kErroSessao},
              {{QStringLiteral("codigo"), QString::number(-codigo)},
               {QStringLiteral("numero"), QString::number(codigo)},
               {QStringLiteral("descricao"), literal(e->descricao)}});
  }
}

}  // namespace kelpo::core::pacotes
