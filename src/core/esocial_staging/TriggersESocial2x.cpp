// The triggers that stage S-2205 and S-2230 of the 2.x layouts from the
// person registers, and the checks on deleting a termination or a contract
// end; each version's declarations copy the previous version's.
#include "core/esocial_staging/EstruturaESocial.h"
#include "core/esocial_staging/TriggerESocial.h"

namespace kelpo::core::esocial {

namespace {

struct Mapa {
  const char* origem;
  const char* destino;
  int tamanho = -1;
};

// Each source column writes its staging column on insertion and update.
void mapear(TTriggerESocial& t, std::initializer_list<Mapa> mapas) {
  for (const Mapa& m : mapas) {
    const QString destino = QString::fromLatin1(m.destino);
    t.AddCampo(QString::fromLatin1(m.origem), m.tamanho)
        .AddDePara({{destino, taInsert}, {destino, taUpdate}, {QString(), taDelete}});
  }
}

void calcular(TTriggerESocial& t, std::initializer_list<const char*> campos) {
  for (const char* c : campos) t.AddCampoCalculado(QString::fromLatin1(c));
}

void variaveis(TTriggerESocial& t, std::initializer_list<const char*> declaracoes) {
  for (const char* d : declaracoes) t.AddVariavel(QString::fromLatin1(d));
}

// The four columns every hierarchy query returns, the registration kind
// translated to the layout's codes.
QString hierarquia(const QString& condicao) {
  return QStringLiteral(
             "select case h.tipoInscricao when '1' then 1 when '2' then 0 when '3' then 2 end as "
             "tipoInscricao, "
             "h.numInscricao, h.codNaturezaJuridica, h.codigo from hierarquias h where ") +
         condicao;
}

QString hierarquiaDaPessoa(const char* registro) {
  return QStringLiteral(
             "select h.tipoInscricao, h.numInscricao from hierarquias h join pessoas p on p.codHierarquia = "
             "h.codigo where p.id = ") +
         QLatin1String(registro) + QStringLiteral(".idPessoa");
}

// A deletion check: no fields, the hierarchies of the deleted row's person.
std::unique_ptr<TTriggerESocial> validacaoExclusao(const char* origem, const QString& tabela,
                                                   const QString& versao, const char* evento) {
  auto t = std::make_unique<TTriggerESocialValidacaoExclusao>(QString::fromLatin1(origem), tabela, versao,
                                                              QString::fromLatin1(evento));
  t->SetSQLHierarquia(hierarquiaDaPessoa("old"));
  return t;
}

}  // namespace

TTriggerESocial* TEstrutura_eSocial::registrar(std::unique_ptr<TTriggerESocial> t) {
  TTriggerESocial* p = t.get();
  fEstrutura.AddTriggerESocial(std::move(t));
  return p;
}

QString TEstrutura_eSocial::nomeTabela(const char* nome) const {
  TTabela* t = fEstrutura.getTabela(QString::fromLatin1(nome));
  return t ? t->getNome() : QString::fromLatin1(nome).toLower();
}

void TEstrutura_eSocial::CriarTriggersESocial() {
  CriarTriggersESocial_v020401();
  CriarTriggersESocial_v020402();
  CriarTriggersESocial_v020500();
}

void TEstrutura_eSocial::CriarTriggersESocial_v020401() {
  const QString versao = QStringLiteral("02_04_01");
  const QString s2230 = nomeTabela("S2230_0_V_2_4_01");

  auto afast = std::make_unique<TTriggerESocial>("pessoas_movimentacoes", s2230, versao, "S-2230");
  mapear(*afast, {{"dataInicial", "dtIniAfast"},
                  {"tipoAcidenteTransito", "tpAcidTransito"},
                  {"observacao", "observacao", 255},
                  {"cnpjCessaoRequisicao", "cnpjCess"},
                  {"onusCessaoRequisicao", "infOnus"},
                  {"cnpjSindicato", "cnpjSind"},
                  {"onusRemuneracao", "infOnusRemun"},
                  {"origemRetificacao", "origRetif"},
                  {"tipoProcessoRetificacao", "tpProc"},
                  {"dataFinal", "dtTermAfast"}});
  calcular(*afast, {"idPessoa", "codMovimentacao"});
  afast->SetRegistroTemporario(true);
  afast->SetSQLHierarquia(hierarquia(
      QStringLiteral("h.codigo = (select p.codHierarquia from pessoas p where p.id = new.idPessoa)")));
  variaveis(*afast, {"atualizar              boolean",
                     "retificacao            boolean",
                     "finalizar_movimentacao boolean",
                     "qtdAfastamentos        integer",
                     "idProtocoloAnterior    integer",
                     "infoMesmoMtv_          char(1)",
                     "codMotAfast_new        varchar(2)",
                     "codAfastSEFIP          varchar(2)",
                     "codCateg_              varchar(3)",
                     "cpfTrab_               varchar(11)",
                     "nisTrab_               varchar(11)",
                     "nrProc_                varchar(21)",
                     "matricula_             varchar(30)",
                     "nrRecibo_              varchar(40)",
                     "reciboAnt              varchar(40)",
                     "tabelaProtAnterior     varchar(30)",
                     "dataFinalAnt           date",
                     "dataInicialAnt         date",
                     "dataFaseamento         date",
                     "codigoHierarquia       varchar(2)",
                     "ERRO_20070             pck_kelpo_esocial.TErro_20070",
                     "vDataAfastamento       Date",
                     "vDataTransferencia     Date",
                     "vMotivoAfastamento     varchar2(2) "});
  trgAfastamentoTempor_v2_4_1 = registrar(std::move(afast));

  auto atestados = std::make_unique<TTriggerESocial>("pessoas_moviment_atestados", s2230, versao, "S-2230");
  // The layout maps a column named by one blank: declared as it stands, left out of the code.
  mapear(*atestados, {{" ", "nrInsc"}});
  calcular(*atestados, {"idPessoaMovimentacao", "idPessoaAtestado"});
  variaveis(*atestados, {"atualizar    boolean", "contador_inc integer", "contador_alt integer"});
  atestados->SetSubCadastro(true);
  atestados->SetFKSubCadastro(QStringLiteral("idPessoaMovimentacao"));
  atestados->SetNomeAbreviado(QStringLiteral("pessMovimAtesta"));
  trgAfastTemporAtestados_v2_4_1 = registrar(std::move(atestados));

  CriarTriggersESocialPessoas_v020401();
}

void TEstrutura_eSocial::CriarTriggersESocialPessoas_v020401() {
  const QString versao = QStringLiteral("02_04_01");
  const QString s2205 = nomeTabela("S2205_0_V_2_4_01");

  auto cadastro = std::make_unique<TTriggerESocial>("pessoas_cadastro_alt_vinc", s2205, versao, "S-2205");
  cadastro->SetNomeAbreviado(QStringLiteral("pes_cadastro_alt"));
  mapear(*cadastro, {{"cpf", "cpfTrab"},
                     {"pis", "nisTrab"},
                     {"nome", "nmTrab"},
                     {"sexo", "sexo"},
                     {"grauInstr", "grauInstr"},
                     {"nomeSocial", "nmSoc"},
                     {"dataAlteracaoCadastro", "dtAlteracao"},
                     {"ctps_Numero", "nrCtps"},
                     {"ctps_Serie", "serieCtps"},
                     {"ctps_Uf", "ufCtps"},
                     {"ric_Numero", "nrRic"},
                     {"ric_DataEmissao", "dtExped_KELPO_4"},
                     {"rg_Numero", "nrRg"},
                     {"rg_DataEmissao", "dtExped_KELPO_2"},
                     {"rne_Numero", "nrRne"},
                     {"rne_DataEmissao", "dtExped"},
                     {"conselho_Numero", "nrOc"},
                     {"conselho_dataExpedicao", "dtExped_KELPO_1"},
                     {"conselho_dataValidade", "dtValid_KELPO_1"},
                     {"habilitacao_DataEmissao", "dtExped_KELPO_3"},
                     {"habilitacao_UfEmissao", "ufCnh"},
                     {"habilitacao_DataValidade", "dtValid"},
                     {"habilitacao_DataPrimeira", "dtPriHab"},
                     {"habilitacao_Categoria", "categoriaCnh"},
                     {"end_cep", "cep"},
                     {"emailEmpresa", "emailPrinc"},
                     {"email", "emailAlternat"}});
  calcular(*cadastro, {"racaCor",
                       "estadocivil",
                       "ric_Orgao",
                       "ric_uf",
                       "rg_Orgao",
                       "rg_uf",
                       "rne_Orgao",
                       "rne_uf",
                       "conselho_Nome",
                       "conselho_uf",
                       "habilitacao_Numero",
                       "end_tipoLogradouro",
                       "end_logradouro",
                       "end_numero",
                       "end_complemento",
                       "end_bairro",
                       "codMunicipio",
                       "end_uf",
                       "paisResid",
                       "end_cidade",
                       "cxp_numero",
                       "dataChegada",
                       "classificacaoCondicao",
                       "casadoBrasileiro",
                       "filhosBrasileiros",
                       "deficiente",
                       "infoCota",
                       "deficiente_observacoes",
                       "aposentado",
                       "fone_DDD",
                       "fone_Numero",
                       "celular_DDD",
                       "celular_Numero"});
  variaveis(*cadastro, {"atualizar boolean", "data_Admissao date", "paisendereco varchar2(3)",
                        "reciboRetif varchar2(40)"});
  cadastro->SetRegistroTemporario(true);
  cadastro->SetSQLHierarquia(
      hierarquia(QStringLiteral("h.codigo = coalesce(nullif(new.codHierarquia, ''), old.codHierarquia)")));
  trgPeCadAlt_v2_4_1 = registrar(std::move(cadastro));

  auto dependentes = std::make_unique<TTriggerESocial>("pessoas_dependentes_alt", s2205, versao, "S-2205");
  mapear(*dependentes,
         {{"tipoDependente", "tpDep"}, {"nome", "nmDep"}, {"dataNascimento", "dtNascto"}, {"cpf", "cpfDep"}});
  calcular(*dependentes, {"salarioFamilia", "impostoRenda", "invalido", "idPessoa"});
  variaveis(*dependentes,
            {"atualizar boolean", "contador_inc integer", "contador_alt integer", "id_chave number := 0"});
  dependentes->SetSubCadastro(true);
  dependentes->SetFKSubCadastro(QStringLiteral("idPessoa"));
  dependentes->SetNomeAbreviado(QStringLiteral("pess_dep_alt"));
  trgPeCadAltDep_v2_4_1 = registrar(std::move(dependentes));
}

void TEstrutura_eSocial::CriarTriggersESocial_v020402() {
  const QString versao = QStringLiteral("02_04_02");
  const QString s2230 = nomeTabela("S2230_0_V_2_4_02");
  trgAfastamentoTempor_v2_4_2 = registrar(trgAfastamentoTempor_v2_4_1->copiar(s2230, versao));
  trgAfastTemporAtestados_v2_4_2 = registrar(trgAfastTemporAtestados_v2_4_1->copiar(s2230, versao));

  CriarTriggersESocialPessoas_v020402();

  trgRescisao_v2_4_2 =
      registrar(validacaoExclusao("rescisoes", nomeTabela("S2299_0_V_2_4_02"), versao, "S-2299"));
  trgTermContrato_v2_4_2 =
      registrar(validacaoExclusao("terminoContratos", nomeTabela("S2399_0_V_2_4_02"), versao, "S-2399"));
}

void TEstrutura_eSocial::CriarTriggersESocialPessoas_v020402() {
  const QString versao = QStringLiteral("02_04_02");
  const QString s2205 = nomeTabela("S2205_0_V_2_4_02");
  auto cadastro = trgPeCadAlt_v2_4_1->copiar(s2205, versao);
  mapear(
      *cadastro,
      {{"dataNascimento", "dtNascto"}, {"paisNac", "paisNac"}, {"nomeMae", "nmMae"}, {"nomePai", "nmPai"}});
  calcular(*cadastro, {"codMunicipioOrigem", "ufOrigem", "paisNascto"});
  variaveis(*cadastro, {"codMunicipioOrigem varchar2(7)"});
  trgPeCadAlt_v2_4_2 = registrar(std::move(cadastro));
  trgPeCadAltDep_v2_4_2 = registrar(trgPeCadAltDep_v2_4_1->copiar(s2205, versao));
}

void TEstrutura_eSocial::CriarTriggersESocial_v020500() {
  const QString versao = QStringLiteral("02_05_00");
  const QString s2230 = nomeTabela("S2230_0_V_2_5_00");
  trgAfastamentoTempor_v2_5_0 = registrar(trgAfastamentoTempor_v2_4_2->copiar(s2230, versao));
  trgAfastTemporAtestados_v2_5_0 = registrar(trgAfastTemporAtestados_v2_4_2->copiar(s2230, versao));

  CriarTriggersESocialPessoas_V020500();

  trgRescisao_v2_5_0 =
      registrar(validacaoExclusao("rescisoes", nomeTabela("S2299_0_V_2_5_00"), versao, "S-2299"));
  trgTermContrato_v2_5_0 =
      registrar(validacaoExclusao("terminoContratos", nomeTabela("S2399_0_V_2_5_00"), versao, "S-2399"));
}

void TEstrutura_eSocial::CriarTriggersESocialPessoas_V020500() {
  const QString versao = QStringLiteral("02_05_00");
  const QString s2205 = nomeTabela("S2205_0_V_2_5_00");
  trgPeCadAlt_v2_5_0 = registrar(trgPeCadAlt_v2_4_2->copiar(s2205, versao));
  trgPeCadAltDep_v2_5_0 = registrar(trgPeCadAltDep_v2_4_2->copiar(s2205, versao));
}

}  // namespace kelpo::core::esocial
