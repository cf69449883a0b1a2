#include "ui/validation/uCriticasColaborador.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

TCriticasColaborador::TCriticasColaborador(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasPessoa(rotina, dataset, tabela) {
  carregarCaracteristicas();
  fTipoValidacao = vtTodos;
  fControleDepartamento = criarControlesDepartamento();
}

TCriticasColaborador::TCriticasColaborador(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasPessoa(rotina, tabela, json) {
  carregarCaracteristicas();
  fTipoValidacao = vtTodos;
  fControleDepartamento = criarControlesDepartamento();
}

TCriticasColaborador::~TCriticasColaborador() = default;

void TCriticasColaborador::SetDataSetCaracteristica(std::unique_ptr<db::DataSet> dataset) {
  fCaracteristicas = std::move(dataset);
}

void TCriticasColaborador::LoaderDataSets() {
  TCriticasPessoa::LoaderDataSets();
  carregarCaracteristicas();
}

void TCriticasColaborador::carregarCaracteristicas() {
  if (FieldExists(QStringLiteral("pessoas_caracteristicas")))
    SetDataSetCaracteristica(JSONToDataSet(QStringLiteral("pessoas_caracteristicas"),
                                           GetField(QStringLiteral("pessoas_caracteristicas")).AsString()));
}

bool TCriticasColaborador::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasColaborador::DoValidacoesCadastro() {
  const QString departamento = Direto(QStringLiteral("codDepartamento")),
                cargo = Direto(QStringLiteral("codCargo"));
  if (fControleDepartamento) {
    fControleDepartamento->setDepartamento(departamento, {});
    fControleDepartamento->setCargo(cargo, {});
    fControleDepartamento->refresh();
  }
  TCriticasPessoa::DoValidacoesCadastro();
  DoValidarControleDepartamentos();
  struct Regra {
    const char *campo, *codigo, *mensagem;
    TCriticaCampo tipo;
  };
  for (const Regra& r : {Regra{"dataAdmissao", "181", "Data de ingresso não informado", ccData},
                         Regra{"codCargo", "066", "Cargo não informado", ccTexto},
                         Regra{"codHierarquia", "068", "Hierarquia não informada", ccTexto},
                         Regra{"tipoPessoa", "182", "Tipo do colaborador não informado", ccTexto}})
    if (!HasErros(s(r.campo)) && IsEmpty(s(r.campo), r.tipo)) AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
  DoValidarPesosCaracteristicas();
}

void TCriticasColaborador::DoValidarControleDepartamentos() {
  if (!fControleDepartamento) return;
  int ocupadas = 0, vagas = 0;
  const QString modo = StateIsEdit() ? QStringLiteral("A") : QStringLiteral("I");
  const int resultado = fControleDepartamento->validarCargoDepartamento() |
                        fControleDepartamento->validarVagasDepartamento(
                            modo, GetTexto(QStringLiteral("tipoPessoa")), ocupadas, vagas);
  QStringList erros, advertencias;
  fControleDepartamento->putResultadosTratados(erros, advertencias, 0, -1.00, {}, ocupadas, vagas, 0,
                                               resultado);
  LoadErros(QStringLiteral("codDepartamento"), erros, QStringLiteral("400"));
  LoadAdvertencias(QStringLiteral("codDepartamento"), advertencias, QStringLiteral("450"));
}

void TCriticasColaborador::DoValidarPesosCaracteristicas() {
  if (!fCaracteristicas) return;
  double soma = 0;
  for (fCaracteristicas->First(); !fCaracteristicas->Eof(); fCaracteristicas->Next()) {
    const db::Field& peso = fCaracteristicas->FieldByName(QStringLiteral("peso"));
    if (!peso.IsNull()) soma += peso.AsFloat();
  }
  if (soma > 100)
    AddErro(QStringLiteral("peso"), s("A soma dos pesos das características não pode ser maior que 100%"),
            "180");
}

void TCriticasTerceiro::DoValidacoesCadastro() {
  TCriticasColaborador::DoValidacoesCadastro();
  ValidarCamposObrigatorios(QStringLiteral("pessoas"), {QStringLiteral("deficiente")});
}

}  // namespace kelpo::ui
