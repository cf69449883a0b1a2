#include "ui/validation/uCriticasProfissional.h"

#include "core/base/ApiUtil.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/util/funcoesConsultas.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

TFabricaControlesDepartamento& fabricaControles() {
  static TFabricaControlesDepartamento fabrica;
  return fabrica;
}

}  // namespace

void registrarControlesDepartamento(TFabricaControlesDepartamento fabrica) {
  fabricaControles() = std::move(fabrica);
}

std::unique_ptr<IControlesDepartamentoValidacao> criarControlesDepartamento() {
  return fabricaControles() ? fabricaControles()() : nullptr;
}

TCriticasProfissional::TCriticasProfissional(const QString& rotina, db::DataSet* dataset,
                                             const QString& tabela)
    : TCriticasPessoa(rotina, dataset, tabela), fControleDepartamento(criarControlesDepartamento()) {}

TCriticasProfissional::TCriticasProfissional(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasPessoa(rotina, tabela, json), fControleDepartamento(criarControlesDepartamento()) {}

TCriticasProfissional::~TCriticasProfissional() = default;

bool TCriticasProfissional::naoCandidato() const {
  return !FieldExists(QStringLiteral("candidatoFuncionario")) ||
         GetTexto(QStringLiteral("candidatoFuncionario")) == u"N";
}

void TCriticasProfissional::DoValidacoesCadastro() {
  const QString departamento = Direto(QStringLiteral("codDepartamento")),
                cargo = Direto(QStringLiteral("codCargo"));
  if (fControleDepartamento) {
    fControleDepartamento->setDepartamento(departamento, {});
    fControleDepartamento->setCargo(cargo, {});
    fControleDepartamento->refresh();
  }
  TCriticasPessoa::DoValidacoesCadastro();
  if (naoCandidato()) {
    if (GetTexto(QStringLiteral("tipopessoa")) != u"E" && cargo.isEmpty())
      AddErro(QStringLiteral("codCargo"), s("Cargo não informado"), "066");
    if (departamento.isEmpty())
      AddErro(QStringLiteral("codDepartamento"), s("Departamento não informado"), "067");
    if (GetTexto(QStringLiteral("codHierarquia")).isEmpty())
      AddErro(QStringLiteral("codHierarquia"), s("Hierarquia não informada"), "068");
  }
  DoValidarControleDepartamentos();
  DoValidarFornecedorQuenda();
  DoValidarIntegracaoGAtec();
  DoValidarModuloCargosSalarios();
  DoValidarAdmissaoEmGrupo();
  ValidarCategoriaEsocial();
}

void TCriticasProfissional::DoValidarControleDepartamentos() {
  const QString departamento = GetTexto(QStringLiteral("codDepartamento")),
                cargo = GetTexto(QStringLiteral("codCargo"));
  if (!fControleDepartamento || departamento.isEmpty() || cargo.isEmpty()) return;
  const QString tipo = GetTexto(QStringLiteral("tipoPessoa"));
  const QString modo = tipo != u"C" && StateIsEdit() ? QStringLiteral("A") : QStringLiteral("I");
  int ocupadas = 0, vagas = 0;
  const int resultado = fControleDepartamento->validarCargoDepartamento() |
                        fControleDepartamento->validarVagasDepartamento(modo, tipo, ocupadas, vagas);
  QStringList erros, advertencias;
  fControleDepartamento->putResultadosTratados(erros, advertencias, 0, -1.00, {}, ocupadas, vagas, 0,
                                               resultado);
  LoadErros(QStringLiteral("codDepartamento"), erros, QStringLiteral("400"));
  LoadAdvertencias(QStringLiteral("codDepartamento"), advertencias, QStringLiteral("400"));
}

void TCriticasProfissional::DoValidarFornecedorQuenda() {
  const QString campo = QStringLiteral("qnd_codFornecedor");
  const QString fornecedor = Direto(campo);
  if (fornecedor.isEmpty()) return;
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("p.id, p.codigo, p.nome, p.cpf"));
  b.addWhere(QStringLiteral("p.qnd_codFornecedor = :fornecedor"),
             {{QStringLiteral("fornecedor"), fornecedor}});
  if (!StateIsInsert())
    b.addWhere(QStringLiteral("and p.id <> :id"),
               {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))}});
  b.setOrderBy(QStringLiteral("p.codigo"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return;
  q->First();
  if (q->Fields(3).AsString().trimmed() == fornecedor) return;
  QString mensagem = s("Código do fornecedor no quenda já informado para o(s) colaborador(es): ");
  for (q->First(); !q->Eof(); q->Next())
    mensagem += QStringLiteral("\r     ") + q->Fields(1).AsString().trimmed() + QStringLiteral(" - ") +
                q->Fields(2).AsString().trimmed();
  AddAdvertencia(campo, mensagem.trimmed(), "069");
}

void TCriticasProfissional::DoValidarIntegracaoGAtec() {
  if (!HasParametrosGeraisFolha()) return;
  const db::Field* tipo = GetParametroGeralFolha(QStringLiteral("gatec_tipointegracao"));
  const db::Field* campo = GetParametroGeralFolha(QStringLiteral("gatec_campoIdPessoa"));
  if (!tipo || !campo || tipo->AsString().trimmed() != u"1" ||
      campo->AsString().trimmed().toLower() != u"cracha")
    return;
  if (Direto(QStringLiteral("cracha")).isEmpty())
    AddErro(QStringLiteral("cracha"), s("Crachá não informado (campo chave para integração GAtec)"), "070");
}

void TCriticasProfissional::DoValidarAdmissaoEmGrupo() {
  if (!StateIsInsert()) return;
  const QString cpf = Direto(QStringLiteral("cpf"));
  if (cpf.isEmpty()) return;
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("p.id"));
  b.addWhere(QStringLiteral("p.cpf = :cpf and p.tipoPessoa = 'C' and p.codHierarquia = :hierarquia"),
             {{QStringLiteral("cpf"), cpf},
              {QStringLiteral("hierarquia"), GetTexto(QStringLiteral("codHierarquia"))}});
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return;
  q->First();
  const QString id = GetTexto(QStringLiteral("id"));
  if (id.isEmpty() || id != q->Fields(0).AsString().trimmed())
    AddErro(QStringLiteral("cpf"),
            s("Já existe um CPF cadastrado para esta hierarquia no processo de admissão em grupo para o ") +
                GetID().trimmed().toLower(),
            "071");
}

void TCriticasProfissional::ValidarCategoriaEsocial() {
  if (!naoCandidato()) return;
  if (GetTexto(QStringLiteral("codcategoriaEsocial")).isEmpty())
    AddErro(QStringLiteral("codcategoriaEsocial"), s("Categoria eSocial não informada"), "167");
}

void TCriticasProfissional::DoValidacoesESocial() {
  TCriticasPessoa::DoValidacoesESocial();
  validarMatriculaESocial();
  if (GetTexto(QStringLiteral("nif_pgtoexterior")) == u"1") {
    if (GetTexto(QStringLiteral("nif_indicativo")).isEmpty())
      AddErro(QStringLiteral("nif_indicativo"),
              s("Indicativo de pagamento no exterior não informado na aba documentos > internacionais"),
              "201");
    if (GetTexto(QStringLiteral("nif_numero")).isEmpty())
      AddErro(
          QStringLiteral("nif_numero"),
          s("Número do indicativo de pagamento no exterior não informado na aba documentos > internacionais"),
          "202");
  }
  ValidarDataAlteracaoCadastro();
  ValidarDataAlteracaoContrato();
}

void TCriticasProfissional::validarMatriculaESocial() {
  const QString campo = QStringLiteral("matricula_esocial");
  if (!Direto(campo).isEmpty()) return;
  if (core::isTSV(GetTexto(QStringLiteral("codCategoriaESocial"))))
    AddAdvertencia(campo, s("Matrícula eSocial não foi informada"), "300");
  else
    AddErro(campo, s("A matrícula eSocial é obrigatória"), "300");
}

void TCriticasProfissional::ValidarDataAlteracaoCadastro() {
  if (!FieldExists(QStringLiteral("eventoeSocial")) || GetTexto(QStringLiteral("eventoeSocial")) != u"S-2205")
    return;
  if (!StateIsEdit() && GetTexto(QStringLiteral("tipoValidacao")) != u"1") return;
  const QString campo = QStringLiteral("DataAlteracaocadastro");
  const rtl::TDateTime data = GetData(campo);
  if (data.dayNumber() == 0)
    AddErro(campo, s("Data de alteração do cadastro não informada"), "195");
  else if (data.dayNumber() > core::getDataHoraServidor(core::getConnection()).dayNumber())
    AddErro(campo, s("Data de alteração do cadastro deve ser igual ou menor que a data atual"), "196");
}

void TCriticasProfissional::ValidarDataAlteracaoContrato() {
  if (!FieldExists(QStringLiteral("eventoeSocial")) ||
      !GetTexto(QStringLiteral("eventoeSocial")).contains(u"06"))
    return;
  if (!StateIsEdit() && GetTexto(QStringLiteral("tipoValidacao")) != u"1") return;
  const QString campo = QStringLiteral("DataAlteracaoContrato");
  const rtl::TDateTime data = GetData(campo);
  if (data.dayNumber() == 0)
    AddErro(campo, s("Data de alteração do contrato não informada"), "194");
  else if (data.dayNumber() > core::getDataHoraServidor(core::getConnection()).dayNumber())
    AddErro(campo, s("Data de alteração do contrato deve ser igual ou menor que a data atual"), "197");
}

void TCriticasProfissional::ValidarGrupoContrato() {
  const QString campo = QStringLiteral("codCategoria");
  if (GetID() != ID_CRITICA_ESTAGIARIO && livre(campo) && IsEmpty(campo, ccTexto))
    AddCritica(campo, s("Código da categoria não informado"));
  TCriticasPessoa::ValidarGrupoContrato();
}

}  // namespace kelpo::ui
