#include "ui/validation/uCriticasPessoa.h"

#include "core/base/ApiUtil.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/util/Util.h"
#include "core/util/UtilDatas.h"
#include "core/util/funcoesDatas.h"
#include "core/util/funcoesValidacao.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "ui/esocial/FuncoesESocial.h"
#include "ui/validation/uCriticasApoio.h"

#include <QRegularExpression>
#include <cmath>
#include <set>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

const QString kDependentesCpfDuplicado = QStringLiteral("     Dependente com cpf duplicado ");

// eSocial country codes that no longer exist.
const std::set<QString>& paisesExtintos() {
  static const std::set<QString> codigos = [] {
    std::set<QString> c;
    for (const char* p :
         {"008", "009", "015", "020", "025", "041", "042", "047", "065", "090", "099", "100", "102",
          "106", "131", "137", "150", "151", "152", "161", "165", "200", "237", "255", "259", "263",
          "292", "293", "305", "309", "313", "321", "325", "343", "351", "358", "359", "367", "388",
          "393", "395", "396", "423", "447", "452", "472", "477", "489", "490", "501", "511", "531",
          "535", "542", "563", "566", "569", "583", "593", "599", "611", "660", "678", "685", "691",
          "693", "698", "699", "700", "710", "738", "755", "781", "782", "785", "790", "805", "823",
          "840", "855", "863", "866", "873", "875", "895"})
      c.insert(QString::fromLatin1(p));
    return c;
  }();
  return codigos;
}

QString codigoEsocialPais(int64_t idPais) {
  const QStringList linha =
      lerRegistro(QStringLiteral("tabela_paises"), QStringLiteral("t.cod_esocial"),
                  QStringLiteral("t.id = :id"), {{QStringLiteral("id"), idPais}}, false);
  return linha.isEmpty() ? QString() : linha.first();
}

bool emailValido(const QString& email) {
  static const QRegularExpression padrao(QStringLiteral(
      R"(^([a-zA-Z0-9_\.\-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})$)"));
  return padrao.match(email).hasMatch();
}

bool moduloAtivo(const char* sigla) {
  return core::programasI && core::programasI->temModuloAtivo(QString::fromLatin1(sigla));
}

int diasInteiros(rtl::TDateTime d) {
  return int(std::trunc(d.dayNumber()));
}

}  // namespace

// ---------------------------------------------------------------- construction

TCriticasPessoa::TCriticasPessoa(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasGeral(rotina, dataset, tabela) {
  TCriticasPessoa::LoaderDataSets();
}

TCriticasPessoa::TCriticasPessoa(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasGeral(rotina, tabela, json) {
  TCriticasPessoa::LoaderDataSets();
}

TCriticasPessoa::~TCriticasPessoa() = default;

void TCriticasPessoa::SetDataSet(const QString& tabela, const Json& json) {
  TCriticasGeral::SetDataSet(tabela, json);
  LoaderDataSets();
}

void TCriticasPessoa::SetDataSetContratos(std::unique_ptr<db::DataSet> dataset) {
  fContratos = std::move(dataset);
}

void TCriticasPessoa::SetDataSetDependentes(std::unique_ptr<db::DataSet> dataset) {
  fDependentes = std::move(dataset);
}

void TCriticasPessoa::LoaderDataSets() {
  if (FieldExists(QStringLiteral("pessoas_contratos_trabalho")))
    SetDataSetContratos(JSONToDataSet(QStringLiteral("pessoas_contratos_trabalho"),
                                      GetField(QStringLiteral("pessoas_contratos_trabalho")).AsString()));
  const QString hierarquia = GetTexto(QStringLiteral("codhierarquia"));
  if (!hierarquia.isEmpty()) {
    core::TQueryBuilder b(QStringLiteral("hierarquias"), QStringLiteral("h"), false);
    b.setFields(QStringLiteral("h.faseamento"));
    b.addWhere(QStringLiteral("h.codigo = :codigo"), {{QStringLiteral("codigo"), hierarquia.left(2)}});
    fHierarquias = b.CreateQuery();
  }
}

void TCriticasPessoa::LoadRelacaoGrupoCampo() {
  struct Grupo {
    const char* nome;
    std::initializer_list<const char*> campos;
  };
  const Grupo grupos[] = {
      {"Geral", {"codigo", "nome", "apelido", "cpf", "nomeSocial"}},
      {"Pessoais",
       {"sexo", "email", "dataNascimento", "idEscolaridade", "idPaisOrigem", "idPaisNacionalidade",
        "idPaisResidencia", "racaCor", "estadoCivil"}},
      {"Movimentações", {"tempoServico"}},
      {"Dependentes", {"dependente_nome", "dependente_grauParentesco", "dependente_dataNascimento"}},
      {"Portal Web", {"portal_nivelAcesso", "portal_senha"}},
      {"Jornada / Ponto",
       {"cracha", "dataEscala", "idCargaHoraria", "dataEscalaTrabalho", "tipoRegimeJornada"}},
      {"Profissionais",
       {"dataAdmissao", "tipoAdmissao", "codCargo", "codHierarquia", "codDepartamento",
        "dataTransferenciaEntrada", "recSeguroDesemprego", "idProcessoJudicial", "codCategoria", "codVinculo",
        "idSindicato", "aposentado", "aposentado_Beneficio", "indicativoAdmissao", "sucessaoVinculo"}},
      {"Documentos",
       {"pis",
        "representante_cpf",
        "cpfPai",
        "cpfMae",
        "ctps_Numero",
        "ctps_Uf",
        "ctps_Serie",
        "ric_Numero",
        "ric_Orgao",
        "rg_Numero",
        "rg_Orgao",
        "pass_Numero",
        "pass_Orgao",
        "conselho_Numero",
        "conselho_Nome",
        "habilitacao_Numero",
        "habilitacao_DataValidade",
        "habilitacao_Categoria",
        "habilitacao_UfEmissao",
        "classificacaoCondicao"}},
      {"Vale-refeição", {"refeicaoTabelaDias", "refeicaoQuantidadePorDia"}},
      {"Endereço",
       {"idPaisEndereco", "tipoEndereco", "end_tipoLogradouro", "end_logradouro", "end_numero", "end_cep",
        "codMunicipio", "end_uf", "end_cidade"}},
      {"Vale-transporte",
       {"transporteTabelaDias", "transportePercentualVale", "transportePercentualDesconto"}},
      {"Contratos", {"tipoContrato", "contratoTrabalho"}},
      {"Salariais",
       {"codTabelaSalario", "idClasseTabela", "numeroStep", "remuneracao", "tipoSalario", "idGrupoPagamento",
        "descSistemaRemuneracao"}},
      {"Órgão público",
       {"pub_atoPessoal", "pub_cpfServOrigem", "pub_formaIngressao", "pub_tipovinculo", "pub_tipovinculo2017",
        "pub_atopessoal2017", "pub_tipoRegTrabalho"}},
      {"Bancárias / Financeiro / Integração",
       {"qnd_codFornecedor", "contaCorrente_Numero", "contaCorrente_DV", "contaCorrente_Tipo"}},
      {"eSocial", {"matricula_esocial"}},
  };
  for (const Grupo& g : grupos)
    for (const char* c : g.campos) AddRelacaoGrupoCampo(s(g.nome), s(c));
}

// ---------------------------------------------------------------- helpers

void TCriticasPessoa::AddPorTipo(const QString& campo, const QString& mensagem, const QString& codigo) {
  if (fTipoValidacao == vtCadastro)
    AddCritica(campo, mensagem, codigo);
  else
    AddErro(campo, mensagem, codigo);
}

QString TCriticasPessoa::Direto(const QString& campo) const {
  return GetField(campo).AsString().trimmed();
}

rtl::TDateTime TCriticasPessoa::DataDireta(const QString& campo) const {
  GetField(campo);
  return GetData(campo);
}

QString TCriticasPessoa::Bruto(const QString& campo) const {
  return FieldExists(campo) ? GetField(campo).AsString() : QString();
}

int TCriticasPessoa::Inteiro(const QString& campo) const {
  return int(GetNumero(campo));
}

bool TCriticasPessoa::isCVObrigatorio() const {
  const QString categoria = GetTexto(QStringLiteral("codcategoriaEsocial"));
  return categoria.isEmpty() || categoria.startsWith(u'1');
}

bool TCriticasPessoa::isEstatutarioSemVinculo() const {
  return Bruto(QStringLiteral("tipoPessoa")) == u"S" && Bruto(QStringLiteral("pub_tipoRegTrabalho")) == u"4";
}

bool TCriticasPessoa::IsBrasil(int64_t idPais) {
  return codigoEsocialPais(idPais) == u"105";
}

bool TCriticasPessoa::IsPaisExtinto(int64_t idPais) {
  return paisesExtintos().count(codigoEsocialPais(idPais).toUpper()) > 0;
}

QString TCriticasPessoa::getVinculoColaborador() const {
  const QString tipo = GetTexto(QStringLiteral("tipoPessoa")).toUpper();
  if (tipo == u"T" || tipo == u"P") return QStringLiteral("B");
  return esocial::getVinculoEsocial(GetTexto(QStringLiteral("codCategoriaEsocial")));
}

rtl::TDateTime TCriticasPessoa::getDataFaseamento(const QString& pCodigoHierarquia,
                                                  const QString& pESocialEvento) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select pck_kelpo_esocial.getdatafaseamentohierarquia(cast(:pCodHierarquia as text), "
                     "cast(:pESocialEvento as text)) as pRetorno"),
      {{QStringLiteral("pCodHierarquia"), pCodigoHierarquia},
       {QStringLiteral("pESocialEvento"), pESocialEvento.toUpper()}});
  try {
    if (r.rows.empty() || r.rows.front().at(0).isNull()) return {};
    return r.rows.front().at(0).toDateTime();
  } catch (const std::exception&) {
    return {};
  }
}

// ---------------------------------------------------------------- dispatch

bool TCriticasPessoa::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  ValidarCamposObrigatorios(QStringLiteral("pessoas"), {});
  return TCriticasGeral::Validate();
}

void TCriticasPessoa::DoValidacoesCadastro() {
  DoValidarMatricula();
  if (fTipoValidacao == vtCadastro) {
    ValidarGrupoTrabalhador();
    DoValidarCPF();
  }
  DoValidarPIS();
  ValidarGrupoContato();

  const QString nome = GetTexto(QStringLiteral("nome")), apelido = GetTexto(QStringLiteral("apelido")),
                sexo = Bruto(QStringLiteral("sexo")), nivel = GetTexto(QStringLiteral("portal_nivelAcesso"));
  if (nome.isEmpty()) AddErro(QStringLiteral("nome"), s("Nome não informado"), "010");
  if (apelido.isEmpty()) AddErro(QStringLiteral("apelido"), s("Apelido não informado"), "011");
  if (sexo.isEmpty()) AddErro(QStringLiteral("sexo"), s("Sexo não informado"), "012");
  if (nivel.isEmpty())
    AddErro(QStringLiteral("portal_nivelAcesso"), s("Nível de acesso ao portal web não informado"), "013");
  const double tempo =
      GetNumero(QStringLiteral("tempoServico")) + GetNumero(QStringLiteral("tempoServEmpAnterior"));
  const rtl::TDateTime nascimento = GetData(QStringLiteral("dataNascimento"));
  if (tempo > std::trunc(rtl::Now().dayNumber() - nascimento.dayNumber()))
    AddErro(QStringLiteral("tempoServico"), s("O tempo de serviço é superior ao número de dias vividos"),
            "014");
  struct Cpf {
    const char* campo;
    const char* mensagem;
    const char* codigo;
  };
  for (const Cpf& c :
       {Cpf{"representante_cpf", "CPF de representante inválido", "015"},
        Cpf{"cpfPai", "CPF do pai inválido", "016"}, Cpf{"cpfMae", "CPF da mãe inválido", "017"}}) {
    const QString valor = GetTexto(s(c.campo));
    if (!valor.isEmpty() && !core::validarCPF(valor)) AddErro(s(c.campo), s(c.mensagem), s(c.codigo));
  }
  const rtl::TDateTime expedicao = GetData(QStringLiteral("conselho_dataExpedicao"));
  if (!core::DataIsEmpty(expedicao) && diasInteiros(expedicao) <= diasInteiros(nascimento))
    AddErro(QStringLiteral("conselho_dataExpedicao"),
            s("A data de expedição do órgão de classe deve ser maior que a data de nascimento"), "018");
  const rtl::TDateTime validade = GetData(QStringLiteral("conselho_dataValidade"));
  if (!core::DataIsEmpty(validade) && diasInteiros(validade) <= diasInteiros(expedicao))
    AddErro(QStringLiteral("conselho_dataValidade"),
            s("A data de validade do órgão de classe deve ser maior que a sua expedição"), "019");

  DoValidarCracha();
  if (fTipoValidacao == vtCadastro) DoValidarEmail();
  ValidarTipoRegimeJornada();
}

void TCriticasPessoa::DoValidacoesESocial() {
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidarEmail();
  ValidarEscolaridadeEsocial();
  ValidarGrupoExterior();
  ValidarGrupoTrabalhadorEstrangeiro();
  struct Pais {
    const char* campo;
    const char* mensagem;
  };
  for (const Pais& p : {Pais{"idPaisEndereco", "Código eSocial do país informado, foi extinto"},
                        Pais{"idPaisOrigem", "Código eSocial do país de origem informado, foi extinto"},
                        Pais{"idPaisNacionalidade", "Código eSocial do país informado, foi extinto"}}) {
    GetField(s(p.campo));
    if (IsPaisExtinto(int64_t(GetNumero(s(p.campo))))) AddErro(s(p.campo), s(p.mensagem), "202");
  }
  if (FieldExists(QStringLiteral("tipoPessoa"))) {
    const QString tipo = Bruto(QStringLiteral("tipoPessoa"));
    if (tipo == u"A" || tipo == u"E" || tipo == u"D" || isEstatutarioSemVinculo())
      ValidarGrupoTrabalhadorSemVinculo();
    else
      ValidarGrupoTrabComVinculo();
  }
  if (Direto(QStringLiteral("matricula_esocial")).isEmpty()) {
    if (getVinculoColaborador() == u"S")
      AddAdvertencia(QStringLiteral("matricula_esocial"), s("A matrícula eSocial não foi informada"), "000");
    else
      AddErro(QStringLiteral("matricula_esocial"), s("A matrícula eSocial não foi informada e é obrigatória"),
              "000");
  }
}

// ---------------------------------------------------------------- register rules

bool TCriticasPessoa::HasSameMatricula() const {
  const QString codigo = GetTexto(QStringLiteral("codigo"));
  if (!HasConfiguracoesKelpo() || codigo.isEmpty()) return false;
  const QString tipo = FieldExists(QStringLiteral("tipoCandidato"))
                           ? GetTexto(QStringLiteral("tipoCandidato"))
                           : GetTexto(QStringLiteral("tipoPessoa"));
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), false);
  b.setFields(QStringLiteral("p.id"));
  b.addWhere(QStringLiteral("p.codigo = :codigo and p.tipoPessoa = :tipo"),
             {{QStringLiteral("codigo"), codigo}, {QStringLiteral("tipo"), tipo}});
  const db::Field* porHierarquia = GetConfiguracaoKelpo(QStringLiteral("matriculaPorHierarquia"));
  if (porHierarquia && porHierarquia->AsString().trimmed() == u"1")
    b.addWhere(QStringLiteral("and p.codHierarquia = :hierarquia"),
               {{QStringLiteral("hierarquia"), GetTexto(QStringLiteral("codHierarquia"))}});
  if (StateIsEdit() || GetTexto(QStringLiteral("tipoValidacao")) == u"1")
    b.addWhere(QStringLiteral("and p.id <> :id"),
               {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))}});
  b.setLimit(1);
  return !b.CreateQuery()->IsEmpty();
}

void TCriticasPessoa::DoValidarMatricula() {
  const QString campo = QStringLiteral("codigo");
  if (!FieldExists(campo)) return;
  const QString codigo = GetTexto(campo);
  if (codigo.isEmpty()) {
    AddErro(campo, s("Matrícula não informada"), "001");
    return;
  }
  bool inteiro = false;
  const qlonglong numero = codigo.toLongLong(&inteiro);
  if (!inteiro) AddErro(campo, s("Matrícula deve conter apenas números"), "002");
  if (StateIsInsert() && (inteiro ? numero : 0) < 1) AddErro(campo, s("Matrícula inválida"), "003");
  // A coded error on the field drops the later ones: spare the lookup.
  if (!HasErros(campo) && HasSameMatricula())
    AddErro(campo, s("Já existe um cadastro com a mesma matrícula informada"), "004");
}

void TCriticasPessoa::ConsultaCPF(const QString& pCPF) {
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("count(*)"));
  b.addWhere(QStringLiteral("p.cpf = :cpf and coalesce(p.inativo, '0') <> '1'"),
             {{QStringLiteral("cpf"), pCPF}});
  if (!StateIsInsert())
    b.addWhere(QStringLiteral("and p.id <> :id"),
               {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))}});
  const int n = int(b.CreateQuery()->Fields(0).AsFloat());
  if (n == 1)
    AddAdvertencia(
        QStringLiteral("cpf"),
        s("Já existe um colaborador com este CPF e, dependendo dos parâmetros, as bases serão acumuladas"),
        "008");
  else if (n >= 2)
    AddAdvertencia(
        QStringLiteral("cpf"),
        s("Existem ") + QString::number(n) +
            s(" colaboradores com este CPF e, dependendo dos parâmetros, as bases serão acumuladas"),
        "007");
}

void TCriticasPessoa::DoValidarCPF() {
  const QString campo = QStringLiteral("cpf");
  const QString cpf = GetTexto(campo);
  if (cpf.isEmpty() && IsCampoObrigatorio(campo)) return;
  if (cpf.isEmpty())
    AddAdvertencia(campo, s("CPF não informado"), "005");
  else if (core::validarCPF(cpf))
    ConsultaCPF(cpf);
  else
    AddErro(campo, s("CPF inválido"), "006");
}

void TCriticasPessoa::DoValidarPIS() {
  const QString campo = QStringLiteral("pis");
  const QString pis = GetTexto(campo);
  if (pis.isEmpty()) {
    if (!IsCampoObrigatorio(campo)) AddAdvertencia(campo, s("Pis não informado"), "023");
    return;
  }
  if (!core::validarPIS(pis) && !core::validarCPF(pis)) {
    AddAdvertencia(campo, s("Pis inválido"), "024");
    return;
  }
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("count(*)"));
  b.addWhere(QStringLiteral("p.pis = :pis and coalesce(p.inativo, '0') <> '1'"),
             {{QStringLiteral("pis"), pis}});
  if (GetTexto(QStringLiteral("tipoValidacao")) == u"1")
    b.addWhere(QStringLiteral("and p.id <> :id"),
               {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))}});
  const int n = int(b.CreateQuery()->Fields(0).AsFloat());
  if (n == 1)
    AddAdvertencia(campo, s("Já existe um colaborador com este PIS"), "026");
  else if (n >= 2)
    AddAdvertencia(campo, s("Existem ") + QString::number(n) + s(" colaboradores com este PIS"), "025");
}

void TCriticasPessoa::DoValidarCracha() {
  const QString campo = QStringLiteral("cracha");
  const QString cracha = GetTexto(campo);
  if (cracha.isEmpty()) return;
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("p.codigo, p.nome"));
  b.addWhere(QStringLiteral("p.cracha = :cracha and p.inativo = '0' and p.codHierarquia = :hierarquia"),
             {{QStringLiteral("cracha"), cracha},
              {QStringLiteral("hierarquia"), GetTexto(QStringLiteral("codHierarquia"))}});
  if (!StateIsInsert())
    b.addWhere(QStringLiteral("and p.id <> :id"),
               {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))}});
  b.setLimit(1);
  auto q = b.CreateQuery();
  if (!q->IsEmpty()) {
    q->First();
    AddErro(campo,
            s("O número do crachá informado está sendo utilizado pelo colaborador - ") +
                q->Fields(0).AsString().trimmed() + QStringLiteral("  ") + q->Fields(1).AsString().trimmed(),
            "027");
  }
  if (moduloAtivo("PTE") &&
      existeRegistro(QStringLiteral("pt_tabela_crachasProvisorios"), QStringLiteral("t.numero = :numero"),
                     {{QStringLiteral("numero"), cracha}}))
    AddErro(campo, s("O número de crachá informado já está cadastrado em crachás provisórios"));
}

void TCriticasPessoa::DoValidarEmail() {
  const QString empresa = GetTexto(QStringLiteral("emailEmpresa")),
                pessoal = GetTexto(QStringLiteral("email"));
  if (!empresa.isEmpty() && !emailValido(empresa))
    AddErro(QStringLiteral("emailEmpresa"), s("O e-mail da empresa informado é inválido"), "031");
  if (!pessoal.isEmpty() && !emailValido(pessoal))
    AddErro(QStringLiteral("email"), s("O e-mail pessoal informado é inválido"), "032");
  if (GetTexto(QStringLiteral("tipoValidacao")) != u"1" && HasConfiguracoesPortal()) {
    const db::Field* boasVindas = GetConfiguracaoPortal(QStringLiteral("codEmailBoasVindas"));
    if (boasVindas && !boasVindas->AsString().trimmed().isEmpty() && empresa.isEmpty() && pessoal.isEmpty())
      AddAdvertencia(QStringLiteral("email"), s("Nenhum e-mail informado"), "030");
  }
}

void TCriticasPessoa::ValidarEscolaridadeEsocial() {
  const QString id = GetTexto(QStringLiteral("idEscolaridade"));
  if (id.isEmpty() || id == u"0") return;
  const QStringList linha =
      lerRegistro(QStringLiteral("tabela_grauescolaridades"), QStringLiteral("t.codesocial"),
                  QStringLiteral("t.id = :id"),
                  {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("idEscolaridade")))}}, false);
  if (linha.isEmpty() || linha.first().isEmpty())
    AddErro(QStringLiteral("idEscolaridade"),
            s("Código eSocial não informado para a escolaridade no cadastro de grau de escolaridade"), "009");
}

// ---------------------------------------------------------------- composite groups

void TCriticasPessoa::ValidarGrupoTrabalhador() {
  const QString escolaridade = GetTexto(QStringLiteral("idEscolaridade"));
  if (escolaridade.isEmpty() || escolaridade == u"0")
    AddCritica(QStringLiteral("idEscolaridade"), s("Grau de instrução (escolaridade) não informado"), "033");
  ValidarEstadoCivil();
  if (fTipoValidacao == vtCadastro) ValidarGrupoNascimento();
  ValidarGrupoDocumentos();
  ValidarGrupoEndereco();
  ValidarGrupoDependentes();
  ValidarGrupoAposentadoria();
  ValidarTrabalhoTerceiro();
}

void TCriticasPessoa::ValidarGrupoTrabComVinculo() {
  ValidarGrupoInfoTrabComVinculo();
  ValidarGrupoRegimeTrabalhista();
  ValidarGrupoContrato();
  ValidarGrupoSucessaoVinculo();
}

void TCriticasPessoa::ValidarGrupoInfoTrabComVinculo() {
  ValidarGrupoInfoTrabalhadorComuns();
  ValidarEstadoCivil();
  ValidarGrupoNascimentoEsocial();
  ValidarGrupoDocumentos();
  ValidarGrupoEndereco();
  ValidarGrupoDependentes();
  ValidarGrupoAposentadoria();
  ValidarTrabalhoTerceiro();
}

void TCriticasPessoa::ValidarGrupoTrabalhadorSemVinculo() {
  ValidarGrupoInfoTrabSemVinculo();
  ValidarTipoRegimeJornada();
  ValidarGrupoNascimentoEsocial();
  ValidarGrupoDocumentos();
  ValidarGrupoEndereco();
  ValidarGrupoTrabalhadorEstrangeiro();
  ValidarGrupoDependentes();
}

void TCriticasPessoa::ValidarGrupoInfoTrabSemVinculo() {
  ValidarGrupoInfoTrabalhadorComuns();
  ValidarEstadoCivil();
  const bool candidatoOk = !FieldExists(QStringLiteral("candidatoFuncionario")) ||
                           GetTexto(QStringLiteral("candidatoFuncionario")) == u"N";
  if (!GetTexto(QStringLiteral("codfuncao")).isEmpty() && GetTexto(QStringLiteral("codcargo")).isEmpty() &&
      candidatoOk)
    AddErro(QStringLiteral("codcargo"), s("cargo não informado"), "066");
  const QString pis = GetTexto(QStringLiteral("pis"));
  if (!pis.isEmpty() && !core::validarPIS(pis)) AddErro(QStringLiteral("pis"), s("Pis inválido"), "024");
}

void TCriticasPessoa::ValidarGrupoDocumentos() {
  ValidarGrupoCTPS();
  ValidarGrupoRIC();
  ValidarGrupoRG();
  ValidarGrupoRNE();
  if (fTipoValidacao == vtTodos) {
    ValidarGrupoOCESocial();
  } else {
    ValidarGrupoOC();
    ValidarGrupoPassaporte();
  }
  ValidarGrupoCNH();
}

void TCriticasPessoa::ValidarGrupoEndereco() {
  const QString campo = QStringLiteral("idPaisEndereco");
  const QString pais = Direto(campo);
  const bool vazio = pais.isEmpty() || pais == u"0";
  const bool candidatoOk = !FieldExists(QStringLiteral("candidatoFuncionario")) ||
                           GetTexto(QStringLiteral("candidatoFuncionario")) == u"N";
  if (vazio && candidatoOk) AddErro(campo, s("País de endereço não informado"), "053");
  if (!vazio) {
    ValidarGrupoBrasil();
    ValidarGrupoExterior();
  }
}

void TCriticasPessoa::ValidarGrupoRegimeTrabalhista() {
  ValidarGrupoCeletista();
  ValidarGrupoEstatutario();
}

void TCriticasPessoa::ValidarGrupoContrato() {
  ValidarGrupoRemuneracao();
  ValidarGrupoDuracao();
  ValidarGrupoHorarioContratual();
  ValidarGrupoAlvaraJudicial();
}

// ---------------------------------------------------------------- birth

void TCriticasPessoa::ValidarGrupoNascimento() {
  if (IsEmpty(QStringLiteral("dataNascimento"), ccData))
    AddErro(QStringLiteral("dataNascimento"), s("Data de nascimento não informada"), "034");
  const int nacionalidade = Inteiro(QStringLiteral("idPaisNacionalidade"));
  const QString municipio = QStringLiteral("codMunicipioOrigem");
  const bool candidatoOk = !FieldExists(QStringLiteral("candidatoFuncionario")) ||
                           GetTexto(QStringLiteral("candidatoFuncionario")) == u"N";
  if (nacionalidade != -1 && IsBrasil(nacionalidade) && !IsCampoObrigatorio(municipio) &&
      IsEmpty(municipio, ccTexto) && candidatoOk)
    AddCritica(municipio, s("Código do município de origem não informado"), "035");
  if (nacionalidade != 0 && !IsBrasil(nacionalidade) && !IsCampoObrigatorio(QStringLiteral("idPaisOrigem")) &&
      Inteiro(QStringLiteral("idPaisOrigem")) == 0)
    AddCritica(QStringLiteral("idPaisOrigem"), s("País de origem não informado"), "036");
  if (nacionalidade == 0)
    AddCritica(QStringLiteral("idPaisNacionalidade"), s("País de nacionalidade não informado"), "037");
}

void TCriticasPessoa::ValidarGrupoNascimentoEsocial() {
  if (IsEmpty(QStringLiteral("dataNascimento"), ccData))
    AddErro(QStringLiteral("dataNascimento"), s("Data de nascimento não informada"), "034");
  const int nacionalidade = Inteiro(QStringLiteral("idPaisNacionalidade"));
  const QString municipio = QStringLiteral("codMunicipioOrigem");
  const bool candidatoOk = !FieldExists(QStringLiteral("candidatoFuncionario")) ||
                           GetTexto(QStringLiteral("candidatoFuncionario")) == u"N";
  if (nacionalidade != -1 && IsBrasil(nacionalidade) && !IsCampoObrigatorio(municipio) &&
      IsEmpty(municipio, ccTexto) && candidatoOk)
    AddCritica(municipio, s("Código do município de origem não informado"), "035");
  if (nacionalidade != 0 && !IsBrasil(nacionalidade) && Inteiro(QStringLiteral("idPaisOrigem")) == 0)
    AddErro(QStringLiteral("idPaisOrigem"), s("País de origem não informado"), "036");
  if (nacionalidade == 0)
    AddErro(QStringLiteral("idPaisNacionalidade"), s("País de nacionalidade não informado"), "037");
}

// ---------------------------------------------------------------- documents

void TCriticasPessoa::ValidarGrupoCTPS() {
  const QString numero = QStringLiteral("ctps_Numero"), serie = QStringLiteral("ctps_Serie"),
                uf = QStringLiteral("ctps_Uf");
  if (emBranco(numero) && emBranco(serie) && emBranco(uf)) return;
  if (IsEmpty(numero, ccTexto))
    AddPorTipo(numero, s("Número da CTPS não informado"), "038");
  else if (FieldExists(numero) && GetTexto(numero).length() < 3)
    AddErro(numero, s("O número da CTPS deve conter no mínimo 3 dígitos"), "190");
  if (IsEmpty(serie, ccTexto)) AddPorTipo(serie, s("Série da CTPS não informada"), "039");
  if (IsEmpty(uf, ccTexto)) AddPorTipo(uf, s("Estado de emissão da CTPS não informado"), "040");
}

void TCriticasPessoa::ValidarGrupoRIC() {
  const QString numero = QStringLiteral("ric_Numero"), orgao = QStringLiteral("ric_Orgao"),
                uf = QStringLiteral("ric_uf");
  if (emBranco(numero) && emBranco(uf) && emBranco(QStringLiteral("ric_dataEmissao"), ccData) &&
      emBranco(orgao))
    return;
  if (IsEmpty(numero, ccTexto))
    AddPorTipo(numero, s("Número do RIC não informado"), "041");
  else if (FieldExists(numero) && Direto(numero).length() < 3)
    AddErro(numero, s("O número do RIC deve conter no mínimo 3 dígitos"), "191");
  if (IsEmpty(orgao, ccTexto)) AddPorTipo(orgao, s("Órgão emissor do RIC não informado"), "042");
  if (IsEmpty(uf, ccTexto)) AddPorTipo(uf, s("Estado emissor do RIC não informado"), "172");
}

void TCriticasPessoa::ValidarGrupoRG() {
  const QString numero = QStringLiteral("rg_Numero"), orgao = QStringLiteral("rg_Orgao"),
                uf = QStringLiteral("rg_uf");
  if (emBranco(numero) && emBranco(uf) && emBranco(QStringLiteral("rg_dataEmissao"), ccData) &&
      emBranco(orgao))
    return;
  if (IsEmpty(numero, ccTexto)) AddPorTipo(numero, s("Número do RG não informado"), "043");
  if (IsEmpty(orgao, ccTexto)) AddPorTipo(orgao, s("Órgão emissor do RG não informado"), "044");
  if (IsEmpty(uf, ccTexto)) AddPorTipo(uf, s("Estado emissor do RG não informado"), "171");
}

void TCriticasPessoa::ValidarGrupoRNE() {
  const QString numero = QStringLiteral("rne_numero"), orgao = QStringLiteral("rne_Orgao"),
                uf = QStringLiteral("rne_uf");
  if (emBranco(numero) && emBranco(uf) && emBranco(QStringLiteral("rne_dataEmissao"), ccData) &&
      emBranco(orgao))
    return;
  if (IsEmpty(numero, ccTexto))
    AddPorTipo(numero, s("Número do registro nacional de estrangeiro não informado"), "045");
  if (IsEmpty(orgao, ccTexto))
    AddPorTipo(orgao, s("Órgão emissor do registro nacional de estrangeiro não informado"), "046");
  if (IsEmpty(uf, ccTexto))
    AddPorTipo(uf, s("Estado do registro nacional de estrangeiro não informado"), "170");
}

void TCriticasPessoa::ValidarGrupoPassaporte() {
  const QString numero = QStringLiteral("pass_numero"), orgao = QStringLiteral("pass_orgao");
  if (emBranco(numero) && emBranco(orgao)) return;
  if (IsEmpty(numero, ccTexto)) AddCritica(numero, s("Número do passaporte não informado"), "175");
  if (IsEmpty(orgao, ccTexto)) AddCritica(orgao, s("Orgão do passaporte não informado"), "049");
}

void TCriticasPessoa::ValidarGrupoOC() {
  const QString numero = QStringLiteral("conselho_Numero"), nome = QStringLiteral("conselho_nome");
  if (emBranco(numero) && emBranco(nome)) return;
  if (IsEmpty(numero, ccTexto)) AddCritica(numero, s("Número do órgão de classe não informado"), "047");
  if (IsEmpty(nome, ccTexto))
    AddCritica(nome, s("Orgão emissor (nome) do órgão de classe não informado"), "174");
  if (GetField(numero).AsString().length() < 2)
    AddErro(numero, s("Número do orgão de classe não pode ser menor que (dois) dígitos"), "176");
}

void TCriticasPessoa::ValidarGrupoOCESocial() {
  const QString numero = QStringLiteral("conselho_Numero"), sigla = QStringLiteral("conselho_sigla"),
                uf = QStringLiteral("conselho_uf");
  if (emBranco(numero) && emBranco(uf) && emBranco(QStringLiteral("conselho_dataExpedicao"), ccData) &&
      emBranco(QStringLiteral("conselho_dataValidade"), ccData) && emBranco(sigla))
    return;
  if (IsEmpty(numero, ccTexto)) AddErro(numero, s("Número do órgão de classe não informado"), "047");
  if (IsEmpty(sigla, ccTexto)) AddErro(sigla, s("Sigla do órgão de classe não informado"), "048");
  if (IsEmpty(uf, ccTexto)) AddErro(uf, s("Estado do órgão de classe não informado"), "169");
}

void TCriticasPessoa::ValidarGrupoCNH() {
  const QString numero = QStringLiteral("habilitacao_Numero"), uf = QStringLiteral("habilitacao_UfEmissao"),
                validade = QStringLiteral("habilitacao_DataValidade"),
                categoria = QStringLiteral("habilitacao_Categoria");
  if (emBranco(numero) && emBranco(categoria) && emBranco(uf) &&
      emBranco(QStringLiteral("habilitacao_dataEmissao")) &&
      emBranco(QStringLiteral("habilitacao_dataprimeira")) && emBranco(validade, ccData))
    return;
  if (IsEmpty(numero, ccTexto)) AddPorTipo(numero, s("Número da CNH não informado"), "049");
  if (IsEmpty(uf, ccTexto)) AddPorTipo(uf, s("Estado emissor da CNH não informado"), "050");
  if (IsEmpty(validade, ccData)) AddPorTipo(validade, s("Data de validade da CNH não informada"), "051");
  if (IsEmpty(categoria, ccTexto)) AddPorTipo(categoria, s("Categoria da CNH não informada"), "052");
  if (fTipoValidacao == vtCadastro) return;
  static const QStringList validas{"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE"};
  const QString cat = GetTexto(categoria);
  if (!cat.isEmpty() && !validas.contains(cat, Qt::CaseInsensitive))
    AddErro(categoria, s("Categoria da CNH inválida para o eSocial"), "062");
  if (GetField(numero).AsString().length() > 12)
    AddAdvertencia(numero, s("O esocial aceita apenas 12 dígitos para o campo número da CNH"), "191");
}

// ---------------------------------------------------------------- address

void TCriticasPessoa::ValidarGrupoBrasil() {
  const QString pais = Direto(QStringLiteral("idPaisEndereco"));
  if (!IsBrasil(pais.toLongLong())) return;
  const QString complemento = Direto(QStringLiteral("end_complemento"));
  if (complemento.length() > 30)
    AddCritica(QStringLiteral("end_complemento"),
               s("O tamanho máximo para o complemento do endereço é de até 30 posições"), "053");
  if (fTipoValidacao == vtCadastro && Bruto(QStringLiteral("end_tipoLogradouro")).isEmpty())
    AddCritica(QStringLiteral("end_tipoLogradouro"), s("Tipo de logradouro não informado"), "054");
  struct Regra {
    const char* campo;
    const char* mensagem;
    const char* codigo;
  };
  for (const Regra& r : {Regra{"end_logradouro", "Logradouro não informado", "055"},
                         Regra{"end_numero", "Número do logradouro não informado", "056"},
                         Regra{"end_cep", "Código de endereçamento postal (CEP) não informado", "057"},
                         Regra{"codMunicipio", "Código do município não informado", "058"},
                         Regra{"end_uf", "Estado do município não informado", "059"}})
    if (Bruto(s(r.campo)).isEmpty()) AddPorTipo(s(r.campo), s(r.mensagem), s(r.codigo));
}

void TCriticasPessoa::ValidarGrupoExterior() {
  const QString pais = GetTexto(QStringLiteral("idPaisEndereco"));
  if (pais.isEmpty() || pais == u"0" || IsBrasil(pais.toLongLong())) return;
  if (IsEmpty(QStringLiteral("end_logradouro"), ccTexto))
    AddErro(QStringLiteral("end_logradouro"), s("Logradouro não informado"), "055");
  if (IsEmpty(QStringLiteral("end_numero"), ccTexto))
    AddErro(QStringLiteral("end_numero"), s("Número do logradouro não informado"), "056");
  if (IsEmpty(QStringLiteral("end_cidade"), ccTexto))
    AddErro(QStringLiteral("end_cidade"), s("Cidade do logradouro não informada"), "060");
}

void TCriticasPessoa::ValidarGrupoTrabalhadorEstrangeiro() {
  GetField(QStringLiteral("idPaisNacionalidade"));
  if (IsBrasil(int64_t(GetNumero(QStringLiteral("idPaisNacionalidade"))))) return;
  const QString residencia = Direto(QStringLiteral("imig_tempoResid"));
  const QString condicao = Direto(QStringLiteral("classificacaoCondicao"));
  if (residencia.isEmpty() &&
      diasInteiros(DataDireta(QStringLiteral("dataAdmissao"))) >= diasInteiros(rtl::EncodeDate(2021, 7, 19)))
    AddErro(QStringLiteral("imig_tempoResid"),
            s("Tempo de residência do colaborador imigrante é obrigatório"), "021");
  const QString campo = QStringLiteral("classificacaoCondicao");
  if (condicao.isEmpty()) {
    AddErro(campo, s("Classificação da condição do colaborador no Brasil é obrigatório"), "022");
    return;
  }
  if (residencia.isEmpty()) return;
  if (residencia == u"1" && (condicao == u"2" || condicao == u"5")) {
    AddErro(campo,
            s("Para o tempo de residência selecionado, a classificação deve ser diferente de \"2\" e \"5\""),
            "022");
    return;
  }
  if (residencia == u"2" && condicao == u"1")
    AddErro(campo, s("Para o tempo de residência selecionado, a classificação deve ser diferente de \"1\""),
            "022");
}

// ---------------------------------------------------------------- dependants

void TCriticasPessoa::ValidarGrupoDependentes() {
  if (FieldExists(QStringLiteral("pessoas_dependentes")) &&
      !GetTexto(QStringLiteral("pessoas_dependentes")).isEmpty())
    SetDataSetDependentes(JSONToDataSet(QStringLiteral("pessoas_dependentes"),
                                        GetField(QStringLiteral("pessoas_dependentes")).AsString()));
  if (!fDependentes || fDependentes->IsEmpty()) return;
  const QString crlf = QStringLiteral("\r\n");
  QString texto;
  QStringList cpfs;
  const rtl::TDateTime limite = rtl::EncodeDate(1900, 1, 1);
  db::DataSet& ds = *fDependentes;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    QStringList linhas;
    const QString cpf = ds.FieldByName(QStringLiteral("cpf")).AsString().trimmed();
    const QString ir = ds.FieldByName(QStringLiteral("impostorenda")).AsString().trimmed();
    const QString nome = ds.FieldByName(QStringLiteral("nome")).AsString().trimmed();
    const QString tipo = ds.FieldByName(QStringLiteral("tipodependente")).AsString().trimmed();
    const db::Field& fNascimento = ds.FieldByName(QStringLiteral("datanascimento"));
    const rtl::TDateTime nascimento = fNascimento.IsNull() ? rtl::TDateTime() : fNascimento.AsDateTime();
    if (fTipoValidacao == vtCadastro) {
      if (tipo.isEmpty())
        AddCritica(QStringLiteral("dependente_grauParentesco"), s("Tipo de dependente não informado"), "063");
      if (nome.isEmpty())
        AddCritica(QStringLiteral("dependente_nome"), s("Nome de dependente não informado"), "064");
      if (nascimento.dayNumber() == 0)
        AddCritica(QStringLiteral("dependente_dataNascimento"),
                   s("Data de nascimento de dependente não informada"), "065");
    } else {
      if (tipo.isEmpty()) linhas << s("     Tipo de dependente não informado");
      if (nome.isEmpty()) linhas << s("     Nome de dependente não informado");
      if (!cpf.isEmpty()) {
        if (cpfs.contains(cpf))
          linhas << kDependentesCpfDuplicado;
        else
          cpfs << cpf;
      }
    }
    if (nascimento.dayNumber() != 0) {
      if (core::Idade(nascimento) > 11 && ir == u"1" && cpf.isEmpty())
        linhas << s("     Cpf do dependente não informado");
      if (nascimento.dayNumber() < limite.dayNumber())
        linhas << s("     Data de nascimento do dependente não informado");
    } else {
      linhas << s("     Data de nascimento do dependente não informada");
    }
    if (!linhas.isEmpty()) {
      texto += s("Dependente ") + nome + s(" requer as seguintes correções: ") + QLatin1Char('\r');
      for (const QString& l : linhas) texto += l + crlf;
    }
  }
  if (!texto.isEmpty()) AddErro(QStringLiteral("pessoas_dependentes"), texto.trimmed(), "063");
}

// ---------------------------------------------------------------- worker data

void TCriticasPessoa::ValidarGrupoInfoTrabalhadorComuns() {
  const QString cpf = GetTexto(QStringLiteral("cpf"));
  if (cpf.isEmpty())
    AddErro(QStringLiteral("cpf"), s("CPF não informado"), "005");
  else if (core::validarCPF(cpf))
    ConsultaCPF(cpf);
  else
    AddErro(QStringLiteral("cpf"), s("CPF inválido"), "006");
  if (IsEmpty(QStringLiteral("nome"), ccTexto))
    AddErro(QStringLiteral("nome"), s("Nome não informado"), "010");
  if (IsEmpty(QStringLiteral("sexo"), ccTexto))
    AddErro(QStringLiteral("sexo"), s("Sexo não informado"), "012");
  if (IsEmpty(QStringLiteral("racaCor"), ccTexto))
    AddErro(QStringLiteral("racaCor"), s("Raça/cor não informada"), "031");
  const QString escolaridade = GetTexto(QStringLiteral("idEscolaridade"));
  if (FieldExists(QStringLiteral("idEscolaridade")) && (escolaridade.isEmpty() || escolaridade == u"0"))
    AddErro(QStringLiteral("idEscolaridade"), s("Grau de instrução (escolaridade) não informado"), "033");
  if (!Direto(QStringLiteral("nomeSocial")).isEmpty())
    AddAdvertencia(QStringLiteral("nomeSocial"), s("A informação será validada na base de dados do CPF"),
                   "010");
}

void TCriticasPessoa::ValidarEstadoCivil() {
  if (IsEmpty(QStringLiteral("estadocivil"), ccTexto))
    AddCritica(QStringLiteral("estadocivil"), s("Estado civil não informado"), "032");
}

void TCriticasPessoa::ValidarTipoRegimeJornada() {
  if (IsEmpty(QStringLiteral("tipoRegimeJornada"), ccTexto))
    AddCritica(QStringLiteral("tipoRegimeJornada"), s("Tipo de regime da jornada não informado"), "104");
}

// ---------------------------------------------------------------- contract

void TCriticasPessoa::ValidarGrupoTrabalhadorTemporario() {
  GetTexto(QStringLiteral("codVinculo"));
}

void TCriticasPessoa::ValidarGrupoFGTS() {
  // Links whose workers have no FGTS: the code must be one of them exactly.
  static const QStringList semFgts{"30", "31", "35", "55", "97"};
  if (semFgts.contains(GetTexto(QStringLiteral("codvinculo")))) return;
  const rtl::TDateTime opcao = GetData(QStringLiteral("fgts_DataOpcao"));
  const rtl::TDateTime admissao = GetData(QStringLiteral("dataadmissao"));
  const QString tipoAdmissao = GetTexto(QStringLiteral("tipoAdmissaoESocial"));
  const QString hierarquia = GetTexto(QStringLiteral("codHierarquia"));
  rtl::TDateTime faseamento = hierarquia.isEmpty() ? rtl::TDateTime() : getDataFaseamento(hierarquia);
  if (!fHierarquias || fHierarquias->IsEmpty()) return;
  fHierarquias->First();
  const QString fase = fHierarquias->Fields(0).AsString().trimmed();
  if (faseamento.dayNumber() == 0 && !fase.isEmpty()) {
    switch (fase.toInt()) {
      case 1:
        faseamento = rtl::EncodeDate(2018, 3, 1);
        break;
      case 2:
        faseamento = rtl::EncodeDate(2018, 10, 10);
        break;
      case 3:
        faseamento = rtl::EncodeDate(2019, 4, 10);
        break;
      case 4:
        faseamento = rtl::EncodeDate(2020, 1, 1);
        break;
      default:
        break;
    }
  }
  if (admissao.dayNumber() >= faseamento.dayNumber() &&
      (tipoAdmissao.compare(u"1") == 0 || tipoAdmissao.compare(u"6") == 0))
    return;
  const int limite = diasInteiros(rtl::EncodeDate(1988, 10, 4));
  const int diaAdmissao = diasInteiros(admissao), diaOpcao = diasInteiros(opcao);
  if (diaAdmissao > limite && diaOpcao == 0)
    AddErro(QStringLiteral("fgts_DataOpcao"),
            s("Para trabalhador admitido após 04/10/1988, é necessário informar a data de opção do fgts"),
            "186");
  if (diaOpcao > 0 && diaAdmissao > limite && diaAdmissao != diaOpcao)
    AddErro(QStringLiteral("fgts_DataOpcao"),
            s("Caso data de admissão seja posterior a 04/10/1988 a data de opção do fgts deve ser igual a "
              "data de "
              "admissão"),
            "185");
}

void TCriticasPessoa::ValidarGrupoRemuneracao() {
  const QString remuneracao = QStringLiteral("remuneracao"), tipoSalario = QStringLiteral("tipoSalario");
  const double valor = GetNumero(remuneracao);
  const QString tipo = GetTexto(tipoSalario);
  const bool preenchido = !(emBranco(remuneracao) && valor <= 0 && tipo.isEmpty());
  if (preenchido && livre(remuneracao) && valor <= 0 && !tipo.isEmpty() && tipo != u"3")
    AddCritica(remuneracao, s("Remuneração não informada"), "142");
  if (preenchido && livre(tipoSalario) && tipo.isEmpty())
    AddCritica(tipoSalario, s("Tipo de salário não informado"), "021");
  if (tipo == u"3" && GetTexto(QStringLiteral("descSistemaRemuneracao")).isEmpty())
    AddCritica(QStringLiteral("descSistemaRemuneracao"),
               s("Descrição do sistema de remuneração não informada para o tipo de salário \"Exclusivamente "
                 "variável\""),
               "094");
}

void TCriticasPessoa::ValidarGrupoDuracao() {
  if (GetTexto(QStringLiteral("codCategoria")) != u"04" ||
      Direto(QStringLiteral("codcategoriaeSocial")) == u"111")
    return;
  static const QStringList vinculos{"60", "65", "70", "75", "90", "95", "96", "97"};
  if (!vinculos.contains(GetTexto(QStringLiteral("codVinculo")), Qt::CaseInsensitive))
    AddCritica(QStringLiteral("codVinculo"), s("Vínculo para a categoria por prazo determindo não é válido"));
  const QString contrato = QStringLiteral("contratoTrabalho");
  const QString semPrazo = s("Nenhum contrato de trabalho por prazo determinado foi localizado");
  if (fContratos) {
    if (fContratos->IsEmpty()) {
      if (!HasOcorrencias(contrato)) AddCritica(contrato, s("Nenhum contrato de trabalho foi informado"));
      return;
    }
    bool achou = false;
    percorrer(*fContratos, [&] {
      if (fContratos->FieldByName(QStringLiteral("tipo")).AsString().trimmed() == u"D") achou = true;
    });
    if (!achou) AddCritica(contrato, semPrazo);
    return;
  }
  core::TQueryBuilder b(QStringLiteral("pessoas_contratos_trabalho"), QStringLiteral("c"), false);
  b.setFields(QStringLiteral("count(*)"));
  b.addWhere(
      QStringLiteral("c.idPessoa = :pessoa and c.tipo = :tipo"),
      {{QStringLiteral("pessoa"), int64_t(GetNumero(QStringLiteral("id")))}, {QStringLiteral("tipo"), "D"}});
  if (b.CreateQuery()->Fields(0).AsFloat() < 1) AddCritica(contrato, semPrazo);
}

void TCriticasPessoa::ValidarGrupoHorarioContratual() {
  if (GetTexto(QStringLiteral("tipoRegimeJornada")) != u"1") return;
  const QString carga = GetTexto(QStringLiteral("idCargaHoraria")),
                horario = GetTexto(QStringLiteral("idHorarioTrabalho")),
                categoria = GetTexto(QStringLiteral("codCategoriaEsocial"));
  const QString campoCarga = QStringLiteral("idCargaHoraria");
  if (categoria != u"111") {
    if (carga.isEmpty() || carga == u"0") {
      AddErro(campoCarga, s("Carga Horária não informada"), "185");
    } else {
      const QStringList linha = lerRegistro(QStringLiteral("cargahoraria"), QStringLiteral("t.ch_semanal"),
                                            QStringLiteral("t.id = :id"),
                                            {{QStringLiteral("id"), int64_t(carga.toLongLong())}}, false);
      if (linha.isEmpty()) {
        AddErro(campoCarga, s("Quantidade de horas semanais não ingotmada"), "181");
        return;
      }
      if (linha.first().toDouble() == 0)
        AddErro(campoCarga, s("Quantidade de horas semanais não ingotmada"), "182");
    }
  }
  const bool obrigatorio = isCVObrigatorio();
  auto porObrigacao = [&](const QString& campo, const QString& mensagem, const char* codigo) {
    if (obrigatorio)
      AddErro(campo, mensagem, s(codigo));
    else
      AddAdvertencia(campo, mensagem, s(codigo));
  };
  const bool semHorario = horario.isEmpty() || horario == u"0";
  if (getVinculoColaborador() != u"B" && semHorario) {
    porObrigacao(QStringLiteral("idHorarioTrabalho"), s("Horário de Trabalho não informado"), "184");
  } else if (!semHorario) {
    const QStringList h = lerRegistro(
        QStringLiteral("horariotrabalho"), QStringLiteral("t.desctipojornada, t.tipojornada, t.horariofolga"),
        QStringLiteral("t.id = :id"), {{QStringLiteral("id"), int64_t(horario.toLongLong())}}, false);
    if (!h.isEmpty()) {
      if (h.at(1).isEmpty())
        AddErro(QStringLiteral("tipoJornada"),
                s("No cadastro do horário de trabalho selecionado para este vínculo, a informação \"Tipo de "
                  "jornada\" ainda não foi definida"),
                "183");
      else if (h.at(1) == u"9" && h.at(0).isEmpty())
        AddErro(QStringLiteral("desctipojornada"),
                s("Descrição do tipo jornada do horario de trabalho não informada"), "186");
      if (h.at(2) == u"1")
        AddErro(QStringLiteral("horariofolga"),
                s("Horário de trabalho com \"Tipo Folga\" não é aceito pelo esocial"), "192");
    }
  }
  if (!fContratos) return;
  bool achou = false;
  QString parcial;
  percorrer(*fContratos, [&] {
    if (achou) return;
    const db::Field* vigente = fContratos->FindField(QStringLiteral("contratoVigente"));
    if (vigente && vigente->AsString().trimmed() == u"1") {
      achou = true;
      parcial = fContratos->FieldByName(QStringLiteral("tempoParcial")).AsString().trimmed();
    }
  });
  if (!achou) return;
  const QString campo = QStringLiteral("tempoParcial");
  if (parcial.isEmpty()) {
    porObrigacao(campo, s("Tipo de contrato em tempo parcial não informado"), "187");
    return;
  }
  if (categoria != u"104" && parcial == u"1")
    porObrigacao(
        campo,
        s("Código 1 do [ contrato - Tipo de Contrato em Tempo Parcial ] apenas é valido se categoria esocal "
          "seja igual a (104 - Empregado Doméstico)"),
        "188");
  if (categoria == u"104" && (parcial == u"2" || parcial == u"3"))
    porObrigacao(
        campo,
        s("Código 2 ou 3 do [ contrato - Tipo de Contrato em Tempo Parcial ] não permitido quando categoria "
          "esocial for igual a (104 - Empregado Doméstico)"),
        "189");
}

void TCriticasPessoa::ValidarGrupoAlvaraJudicial() {
  const QString campo = QStringLiteral("idProcessoJudicial");
  const int idade = FieldExists(QStringLiteral("dataNascimento"))
                        ? core::Idade(GetData(QStringLiteral("dataNascimento")))
                        : 0;
  const bool precisa =
      (idade >= 14 && idade <= 16 && GetTexto(QStringLiteral("codCategoria")) != u"07") || idade <= 13;
  if (precisa && livre(campo) && IsEmpty(campo, ccTexto))
    AddCritica(campo, s("Processo judicial não informado"));
}

// ---------------------------------------------------------------- contact, outsourcing

void TCriticasPessoa::ValidarGrupoContato() {
  auto add = [&](const QString& campo, const QString& mensagem, const char* codigo) {
    if (fTipoValidacao == vtCadastro)
      AddAdvertencia(campo, mensagem, s(codigo));
    else
      AddErro(campo, mensagem, s(codigo));
  };
  struct Par {
    const char *ddd, *numero, *completo, *dddCurto, *numeroCurto;
  };
  for (const Par& p : {Par{"fone_ddd", "fone_numero", "Informe o telefone com número e DDD completo",
                           "DDD do telefone deve conter no mínimo 2 dígitos",
                           "Número Telefone deve conter no mínimo 8 dígitos"},
                       Par{"celular_ddd", "celular_numero", "Informe o celular com número e DDD completo",
                           "DDD do celular deve conter no mínimo 2 dígitos",
                           "Número Celular deve conter no mínimo 8 dígitos"}}) {
    const QString ddd = GetTexto(s(p.ddd)), numero = GetTexto(s(p.numero));
    if (ddd.isEmpty() && numero.isEmpty()) continue;
    if (ddd.isEmpty()) {
      add(s(p.ddd), s(p.completo), "194");
    } else if (numero.isEmpty()) {
      add(s(p.numero), s(p.completo), "194");
    } else {
      if (ddd.length() < 2) add(s(p.ddd), s(p.dddCurto), "195");
      if (numero.length() < 8) add(s(p.numero), s(p.numeroCurto), "195");
    }
  }
}

void TCriticasPessoa::ValidarTrabalhoTerceiro() {
  const QString tipo = GetField(QStringLiteral("tipoPessoa")).AsString();
  if (tipo != u"R" && tipo != u"A") return;
  const QString hierarquia = GetTexto(QStringLiteral("codHierarquia")), cpf = Direto(QStringLiteral("cpf"));
  if (hierarquia.isEmpty() || cpf.isEmpty()) return;
  const rtl::TDateTime referencia = core::getDataHoraServidor(core::getConnection());
  core::TQueryBuilder b(QStringLiteral("pessoas_movimentacoes"), QStringLiteral("pm"), true);
  b.setFields(QStringLiteral("pm.dataInicial"));
  b.addLeftJoin(QStringLiteral("tabela_movimentacoes"), QStringLiteral("t"),
                QStringLiteral("t.codigo = pm.codMovimentacao"));
  b.addLeftJoin(QStringLiteral("pessoas"), QStringLiteral("p"), QStringLiteral("p.id = pm.idPessoa"));
  // Fewer than 18 months between the termination and the reference date.
  b.addWhere(
      QStringLiteral("t.caracteristica = 'R' and pm.dataFinal is null and t.codSefip in ('I1', 'H') and "
                     "p.tipoPessoa = 'F' and p.codHierarquia = :hierarquia and p.cpf = :cpf and "
                     "pm.dataInicial <= :referencia and "
                     "pm.dataInicial > cast(:referencia as timestamp) - interval '18 months'"),
      {{QStringLiteral("hierarquia"), hierarquia},
       {QStringLiteral("cpf"), cpf},
       {QStringLiteral("referencia"), referencia}});
  b.setOrderBy(QStringLiteral("pm.dataInicial"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return;
  q->First();
  const QString mensagem = s("De acordo com a Lei Nº (13.429/17), um funcionário não pode ser readmitido "
                             "como terceirizado em período "
                             "menor de 18 meses após uma demissão (Funcionário demitido em ") +
                           rtl::DateToStr(rtl::DateOf(q->Fields(0).AsDateTime())) + QLatin1Char(')');
  if (tipo == u"R")
    AddErro(QStringLiteral("dataAdmissao"), mensagem);
  else
    AddAdvertencia(QStringLiteral("dataAdmissao"), mensagem);
}

}  // namespace kelpo::ui
