#include "ui/validation/uCriticasSocioDiretor.h"

#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

// ---------------------------------------------------------------- partner or director

TCriticasSocioDiretor::TCriticasSocioDiretor(const QString& rotina, db::DataSet* dataset,
                                             const QString& tabela)
    : TCriticasRemunerado(rotina, dataset, tabela) {
  fTipoValidacao = vtTodos;
}

TCriticasSocioDiretor::TCriticasSocioDiretor(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasRemunerado(rotina, tabela, json) {
  fTipoValidacao = vtTodos;
}

bool TCriticasSocioDiretor::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasSocioDiretor::DoValidacoesCadastro() {
  TCriticasRemunerado::DoValidacoesCadastro();
  ValidarCamposObrigatorios(QString(), {});
  DoValidarValeRefeicao();
  DoValidarValeTransporte();
  if (Direto(QStringLiteral("codCategoria")).isEmpty())
    AddErro(QStringLiteral("codCategoria"), s("Categoria não informada"), "072");
  if (Direto(QStringLiteral("tipoAdmissao")).isEmpty())
    AddErro(QStringLiteral("tipoAdmissao"), s("Tipo de admissão não informado"), "101");
  if (Direto(QStringLiteral("idSindicato")).isEmpty() &&
      GetNumero(QStringLiteral("sindicato_MesDesconto")) > 0)
    AddErro(QStringLiteral("idSindicato"),
            s("Informado mês de desconto sindical sem a informação do sindicato"), "120");
}

void TCriticasSocioDiretor::DoValidacoesESocial() {
  TCriticasRemunerado::DoValidacoesESocial();
  doValidarInformacoesComplementares();
}

// ---------------------------------------------------------------- autonomous worker

TCriticasAutonomo::TCriticasAutonomo(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasProfissional(rotina, dataset, tabela) {
  fTipoValidacao = vtTodos;
}

TCriticasAutonomo::TCriticasAutonomo(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasProfissional(rotina, tabela, json) {
  fTipoValidacao = vtTodos;
}

bool TCriticasAutonomo::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasAutonomo::LoadRelacaoGrupoCampo() {
  // The first relation of a field wins: the payment group is a service item here.
  AddRelacaoGrupoCampo(s("Prestação de serviços"), QStringLiteral("idGrupoPagamento"));
  TCriticasProfissional::LoadRelacaoGrupoCampo();
}

void TCriticasAutonomo::DoValidacoesCadastro() {
  TCriticasProfissional::DoValidacoesCadastro();
  ValidarCamposObrigatorios(QString(), {});
  if (Direto(QStringLiteral("codCategoria")).isEmpty())
    AddErro(QStringLiteral("codCategoria"), s("Categoria não informada"), "072");
  const QString grupo = Direto(QStringLiteral("idGrupoPagamento"));
  if (grupo.isEmpty() || grupo == u"0")
    AddErro(QStringLiteral("idGrupoPagamento"), s("Grupo de pagamento não informado"), "073");
}

void TCriticasAutonomo::DoValidacoesESocial() {
  TCriticasProfissional::DoValidacoesESocial();
  ValidarNaturezaAtividade();
  ValidarDataInicio();
}

void TCriticasAutonomo::ValidarNaturezaAtividade() {
  static const QStringList categorias{"731", "738", "734"};
  const QString natureza = Bruto(QStringLiteral("natureza_atividade"));
  if (categorias.contains(Bruto(QStringLiteral("codCategoriaESocial"))) &&
      (natureza.isEmpty() || natureza == u"0"))
    AddErro(QStringLiteral("natureza_atividade"), s("Natureza da atividade não informada"), "150");
}

void TCriticasAutonomo::ValidarDataInicio() {
  const QString campo = QStringLiteral("dataAdmissaoAutonomo");
  const double inicio = std::trunc(GetData(campo).dayNumber());
  const double nascimento = std::trunc(GetData(QStringLiteral("dataNascimento")).dayNumber());
  if (inicio <= 0)
    AddErro(campo, s("Data de início da atividade não informada"), "195");
  else if (nascimento > 0 && inicio <= nascimento)
    AddErro(campo, s("Data de início da atividade deve ser maior que a data de nascimento"), "194");
}

}  // namespace kelpo::ui
