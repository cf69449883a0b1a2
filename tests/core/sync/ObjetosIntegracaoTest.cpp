// The partner-integration objects at work: the local registers they read
// stand in a scratch schema, and the partner's tables in a second schema
// that the settings name as the partner's link or schema.
#include "core/schema/FuncoesApoio.h"
#include "core/schema/ObjetosIntegracao.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>
#include <QDate>

namespace kelpo::core {
namespace {

const char* const kLocais[] = {
    "create domain tlistsefip as varchar(2)[]",
    "create table cargos (codigo char(4) primary key, nome varchar(60))",
    "create table departamentos (codigo varchar(13) primary key, int_codprojeto varchar(10), codcentrocusto "
    "varchar(10))",
    "create table hierarquias (codigo varchar(15) primary key, ctb_codempresa varchar(3), numinscricao "
    "varchar(14))",
    "create table pessoas (id bigint primary key, codigo varchar(6), tipopessoa char(1), nome varchar(60), "
    "dataadmissao oracle.date, codcargo char(4), coddepartamento varchar(13), codhierarquia varchar(15), "
    "datanascimento oracle.date, end_logradouro varchar(50), end_complemento varchar(50), fone_ddd char(2), "
    "fone_numero varchar(9), cpf varchar(11), rg_numero varchar(13), rg_dataemissao oracle.date, ctps_numero "
    "varchar(11), datarescisao oracle.date, habilitacao_numero varchar(15), inativo char(1) default '0', "
    "uforigem char(2))",
    "create table tabela_movimentacoes (codigo varchar(2), codsefip varchar(2))",
    "create table pessoas_movimentacoes (id bigint primary key, idpessoa bigint, codmovimentacao varchar(2), "
    "datainicial oracle.date, datafinal oracle.date)",
    "create table fp_parametros_gerais (habilitaintegracaorfm char(1), nomedblinkintegracaorfm varchar(30), "
    "habilitaintegracaomega char(1), schemaintegracaomega varchar(30), usadblinkintegracaomega char(1), "
    "nomedblinkintegracaomega varchar(30), realizouintegracaomega char(1), habilitaintegracaofortes char(1), "
    "nomedblinkintegracaofortes varchar(30), col_codfuncionario varchar(2), col_codestagiario varchar(2), "
    "col_coddiretor varchar(2), col_codautonomo varchar(2))",
    "create table fp_eventos (codigo varchar(4) primary key, nome varchar(60), tipo char(1))",
    "create table competencias (id bigint, ano int, mes int)",
    "create table fp_processos (id bigint, idcompetencia bigint, bloqueado char(1), datafim oracle.date, "
    "datapagamento oracle.date)",
    "create table fp_calculado (idprocesso bigint, idpessoa bigint, evento varchar(4), valor numeric(15, 2), "
    "provisao char(1))",
};

// What the partners keep, as far as the objects rely on it.
const char* const kParceiro[] = {
    "create table funcao (funcod numeric, fundescr varchar(60))",
    "create table pessoal (empcod numeric, pesmatr numeric, pesnome varchar(40), pesdataadm timestamp, "
    "funcod "
    "numeric, depcod numeric, pesdatanasc timestamp, garcod numeric, pesendereco varchar(40), pescomplem "
    "varchar(40), pesfone varchar(20), pescpf varchar(11), pesrg numeric, pesrgdataexp timestamp, "
    "pescartprof "
    "numeric, pesdatadem timestamp, pescnh numeric, ativo varchar(5), datainativoini timestamp, "
    "datainativofim "
    "timestamp, primary key (empcod, pesmatr))",
    "create table ado_int_agentes (int_st_operacao char(1), int_dt_operacao timestamp, int_dt_processamento "
    "timestamp, agn_st_cpf varchar(14), agn_st_nome varchar(60), agn_ch_tipopessoafj char(1), uf_st_sigla "
    "varchar(2), pa_st_sigla varchar(3), agn_st_status char(1), agn_dt_iniciomov timestamp, "
    "agn_st_cnpj_empresa "
    "varchar(14), fnc_st_alternativo varchar(10))",
    "create table ado_int_funcao (int_st_operacao char(1), int_dt_operacao timestamp, int_dt_processamento "
    "timestamp, fnc_st_alternativo varchar(10), fnc_st_descricao varchar(60))",
    "create table ado_int_eventos (int_st_operacao char(1), int_dt_operacao timestamp, int_dt_processamento "
    "timestamp, eve_st_alternativo varchar(10), eve_st_descricao varchar(60), eve_st_natureza varchar(20))",
    "create table ado_int_movimento_folha (int_st_operacao char(1), int_dt_operacao timestamp, "
    "int_dt_processamento timestamp, int_st_lote varchar(20), agn_st_cnpj_empresa varchar(14), "
    "int_dt_competencia timestamp, agn_st_cpf varchar(14), fnc_st_alternativo varchar(10), "
    "eve_st_alternativo "
    "varchar(10), eve_dt_data timestamp, eve_re_valor numeric, pro_st_codigo varchar(10), cus_st_codigo "
    "varchar(10), int_in_tipo_contratacao varchar(2))",
    "create table est (emp_codigo varchar(4), codigo varchar(4))",
    "create table frn (emp_codigo varchar(4), codigo varchar(6))",
    "create table tdc (emp_codigo varchar(4), codigo varchar(3))",
    "create table cpg (emp_codigo varchar(4), codigo varchar(11), est_codigo varchar(4), frn_codigo "
    "varchar(6), "
    "tdc_codigo varchar(3), valor numeric, valorbruto numeric, dtemissao timestamp, dtentrada timestamp, "
    "documento varchar(20), origemcpg char(1), explanunico int, usarindexadorvenc int, jaexportado int)",
    "create table vcp (emp_codigo varchar(4), cpg_codigo varchar(11), data timestamp, sequencial int, numtit "
    "varchar(20), valor numeric, autorizado char(1), valorbruto numeric, enviado int, agencia varchar(10), "
    "cc "
    "varchar(15), dvconta varchar(2), dvag varchar(2), frn_codigo varchar(6))",
};

class ObjetosIntegracao : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    parceiro = schema.name() + QStringLiteral("_parceiro");
    c.Execute(QStringLiteral("create schema %1").arg(parceiro));
    for (const char* sql : kLocais) c.Execute(sql);
    for (const char* sql : kParceiro)
      c.Execute(QStringLiteral("set local search_path = %1; %2").arg(parceiro, sql));
    c.Execute(QStringLiteral("set search_path = %1, oracle, public").arg(schema.name()));
    c.Execute("insert into hierarquias values ('H1', '7', '12345678000199'), ('H2', null, '99888777000166')");
    c.Execute("insert into departamentos values ('D1', '42', 'CC1'), ('D2', null, 'CC2')");
    c.Execute("insert into cargos values ('0010', 'Analista')");
  }
  void TearDown() override { c.Execute(QStringLiteral("drop schema if exists %1 cascade").arg(parceiro)); }

  void instalar(const TObjetosIntegracao& objetos) {
    for (const auto& f : criarFuncoesApoio()) c.Execute(f->GetMethodCode());
    for (const auto& p : objetos.procedures) c.Execute(p->GetMethodCode());
    for (const auto& t : objetos.triggers) c.Execute(t->getTriggerCode());
  }
  // The application code and message an SQL statement fails with.
  std::pair<int, QString> erro(const QString& sql) {
    try {
      c.Execute(sql);
    } catch (const db::EDatabaseError& e) {
      return {e.applicationCode(), e.Message()};
    }
    return {0, {}};
  }

  QString parceiro;
};

// Every routine and trigger function, checked path by path, including the
// branches the behaviour tests do not reach.
TEST_F(ObjetosIntegracao, TheGeneratedCodeCompilesCleanly) {
  instalar(criarObjetosRFM({{}, parceiro}));
  instalar(criarObjetosMega({parceiro, {}}));
  instalar(criarObjetosFortes({{}, parceiro}));
  const std::string erros =
      texto(
          "select p.proname, r.message from pg_proc p join pg_namespace n on n.oid = p.pronamespace cross "
          "join "
          "lateral plpgsql_check_function_tb(p.oid, coalesce((select t.tgrelid from pg_trigger t where "
          "t.tgfoid "
          "= p.oid limit 1), 0)) r where n.nspname = current_schema() and r.level = 'error'")
          .toStdString();
  EXPECT_EQ(erros, "");
  EXPECT_EQ(
      texto("select count(*) from pg_proc p join pg_namespace n on n.oid = p.pronamespace where n.nspname = "
            "current_schema() and p.proname not like 'kelpo%'"),
      "13");
}

// --- RFM

class IntegracaoRFM : public ObjetosIntegracao {
 protected:
  void SetUp() override {
    ObjetosIntegracao::SetUp();
    instalar(criarObjetosRFM({{}, parceiro}));
    c.Execute("insert into tabela_movimentacoes values ('P1', 'P1'), ('FE', null)");
  }
  QString pessoal() {
    return texto(
        QStringLiteral("select empcod, pesmatr, pesnome, funcod, depcod, garcod, pesfone, pesrg, ativo, "
                       "to_char(datainativoini, 'YYYY-MM-DD'), to_char(datainativofim, 'YYYY-MM-DD') "
                       "from %1.pessoal order by pesmatr")
            .arg(parceiro));
  }
};

TEST_F(IntegracaoRFM, PositionsFollowInsertAndRename) {
  c.Execute("insert into cargos values ('0020', 'Operador')");
  c.Execute("update cargos set nome = 'Operador II' where codigo = '0020'");
  EXPECT_EQ(texto(QStringLiteral("select funcod, fundescr from %1.funcao").arg(parceiro)), "20,Operador II");

  // A change rolled back here never reaches the partner.
  c.BeginTrans();
  c.Execute("insert into cargos values ('0030', 'Gerente')");
  c.RollbackTrans();
  EXPECT_EQ(texto(QStringLiteral("select count(*) from %1.funcao").arg(parceiro)), "1");
}

TEST_F(IntegracaoRFM, PersonsWithDepartmentAndEmployerAreSentExceptKindsCAndR) {
  struct Caso {
    const char* valores;
    bool enviado;
  };
  const Caso casos[] = {
      {"1, '101', 'F', 'H1', 'D1', '0', 'RG 12.345-6'", true},
      {"2, '102', 'E', 'H2', 'D2', '1', null", true},
      {"3, '103', 'F', null, 'D1', '0', null", false},
      {"4, '104', 'F', 'H1', null, '0', null", false},
      {"5, '105', 'C', 'H1', 'D1', '0', null", false},
      {"6, '106', 'R', 'H1', 'D1', '0', null", false},
  };
  for (const Caso& caso : casos)
    c.Execute(QStringLiteral("insert into pessoas (id, codigo, tipopessoa, codhierarquia, coddepartamento, "
                             "inativo, rg_numero, nome, codcargo, fone_ddd, fone_numero) values (%1, "
                             "repeat('Nome', 12), '0010', '11', '98765')")
                  .arg(QString::fromLatin1(caso.valores)));
  // Company 7 (or 1 when the employer has none), the department's project
  // (or 0), the name cut at 40, the phone joined, the RG's digits only.
  const QString nome = QStringLiteral("Nome").repeated(10);
  EXPECT_EQ(pessoal(),
            QStringLiteral("7,101,%1,10,42,1,11 98765,123456,True,<null>,<null>|1,102,%1,10,0,1,11 "
                           "98765,<null>,False,<null>,<null>")
                .arg(nome));

  c.Execute("update pessoas set nome = 'Ana', inativo = '1' where id = 1");
  c.Execute(QStringLiteral("delete from %1.pessoal where pesmatr = 102").arg(parceiro));
  c.Execute("update pessoas set nome = 'Bia' where id = 2");
  EXPECT_EQ(
      texto(QStringLiteral("select pesmatr, pesnome, ativo from %1.pessoal order by pesmatr").arg(parceiro)),
      "101,Ana,False|102,Bia,False");

  // A missing department row ends the statement with no-data.
  EXPECT_NE(
      erro("insert into pessoas (id, codigo, tipopessoa, codhierarquia, coddepartamento) values (9, '109', "
           "'F', 'H1', 'DX')")
          .second,
      QString());
}

TEST_F(IntegracaoRFM, LeavesOfReportedCodesSetTheInactivePeriod) {
  c.Execute(
      "insert into pessoas (id, codigo, tipopessoa, codhierarquia, coddepartamento) values (1, '101', 'F', "
      "'H1', 'D1')");
  c.Execute("insert into pessoas_movimentacoes values (1, 1, 'P1', '2024-03-10', '2024-03-20')");
  EXPECT_TRUE(pessoal().endsWith("2024-03-10,2024-03-20"));

  // An earlier start does not overwrite the one already in RFM; other
  // codes are not reported.
  c.Execute("insert into pessoas_movimentacoes values (2, 1, 'P1', '2024-03-01', '2024-03-05')");
  c.Execute("insert into pessoas_movimentacoes values (3, 1, 'FE', '2024-04-01', '2024-04-30')");
  EXPECT_TRUE(pessoal().endsWith("2024-03-10,2024-03-20"));

  // An update of the leave RFM holds moves it; changing to an unreported code clears it.
  c.Execute("update pessoas_movimentacoes set datafinal = '2024-03-25' where id = 1");
  EXPECT_TRUE(pessoal().endsWith("2024-03-10,2024-03-25"));
  c.Execute("update pessoas_movimentacoes set codmovimentacao = 'FE' where id = 1");
  EXPECT_TRUE(pessoal().endsWith("<null>,<null>"));

  c.Execute("update pessoas_movimentacoes set codmovimentacao = 'P1' where id = 1");
  c.Execute("delete from pessoas_movimentacoes where id = 1");
  EXPECT_TRUE(pessoal().endsWith("<null>,<null>"));

  // A person RFM does not know is skipped silently.
  c.Execute("insert into pessoas (id, codigo, tipopessoa) values (2, '102', 'C')");
  c.Execute("insert into pessoas_movimentacoes values (4, 2, 'P1', '2024-03-01', null)");
  EXPECT_EQ(texto("select count(*) from pessoas_movimentacoes"), "3");
}

TEST_F(ObjetosIntegracao, WithoutAPartnerLinkTheWriteFailsWithAClearMessage) {
  instalar(criarObjetosRFM({}));
  EXPECT_TRUE(
      erro("insert into cargos values ('0020', 'Operador')").second.contains("nomeDblinkIntegracaoRFM"));
  instalar(criarObjetosFortes({}));
  EXPECT_TRUE(
      erro("call sp_exclusao_titulos_fortes('1', '2', '3')").second.contains("nomeDblinkIntegracaoFortes"));
}

// --- Mega

class IntegracaoMega : public ObjetosIntegracao {
 protected:
  void SetUp() override {
    ObjetosIntegracao::SetUp();
    instalar(criarObjetosMega({parceiro, {}}));
    c.Execute(
        "insert into fp_parametros_gerais (realizouintegracaomega, col_codfuncionario, col_codestagiario, "
        "col_coddiretor, col_codautonomo) values ('1', 'CF', 'CE', 'CD', 'CA')");
  }
  // The rows sent to a partner table in the order written; the table is emptied.
  std::string enviados(const char* tabela, const char* colunas,
                       const char* ordem = "int_dt_operacao nulls first, ctid") {
    const QString out = texto(QStringLiteral("select int_st_operacao, %1 from %2.%3 order by %4")
                                  .arg(QString::fromLatin1(colunas), parceiro, QString::fromLatin1(tabela),
                                       QString::fromLatin1(ordem)));
    c.Execute(QStringLiteral("delete from %1.%2").arg(parceiro, QString::fromLatin1(tabela)));
    return out.toStdString();
  }
};

TEST_F(IntegracaoMega, PersonChangesAreSentWithTheFormattedCpf) {
  c.Execute(
      "insert into pessoas (id, codigo, tipopessoa, nome, codhierarquia, cpf, uforigem, codcargo) values "
      "(1, '101', 'F', 'Ana', 'H1', '12345678901', 'SP', '0010')");
  c.Execute(
      "insert into pessoas (id, codigo, tipopessoa, nome, codhierarquia) values (2, '102', 'F', 'Sem CPF', "
      "'H1')");
  const char* colunas =
      "agn_st_cpf, agn_st_nome, agn_ch_tipopessoafj, uf_st_sigla, pa_st_sigla, agn_st_status, "
      "agn_st_cnpj_empresa, fnc_st_alternativo, int_dt_processamento";
  EXPECT_EQ(enviados("ado_int_agentes", colunas),
            "I,123.456.789-01,Ana,F,SP,BRA,A,12345678000199,0010,<null>");

  // A listed field: 'U' once the partner has the CPF; an unlisted one goes
  // only while the initial load is not done.
  c.Execute(
      QStringLiteral("insert into %1.ado_int_agentes (agn_st_cpf) values ('123.456.789-01')").arg(parceiro));
  c.Execute("update pessoas set inativo = '1' where id = 1");
  EXPECT_EQ(enviados("ado_int_agentes", "agn_st_cpf, agn_st_status"),
            "<null>,123.456.789-01,<null>|U,123.456.789-01,I");
  c.Execute("update pessoas set datanascimento = '1990-01-01' where id = 1");
  EXPECT_EQ(enviados("ado_int_agentes", "agn_st_cpf"), "");
  c.Execute("update fp_parametros_gerais set realizouintegracaomega = '0'");
  c.Execute("update pessoas set datanascimento = '1991-01-01' where id = 1");
  EXPECT_EQ(enviados("ado_int_agentes", "agn_st_cpf, agn_st_cnpj_empresa"),
            "I,123.456.789-01,12345678000199");

  c.Execute("delete from pessoas where id = 1");
  c.Execute("delete from pessoas where id = 2");
  EXPECT_EQ(enviados("ado_int_agentes", "agn_st_cpf, agn_st_nome"), "D,123.456.789-01,Ana");
}

TEST_F(IntegracaoMega, PositionsAndPayrollItemsAreSentWithTheirNature) {
  c.Execute("insert into cargos values ('0020', 'Operador')");
  c.Execute("update cargos set nome = 'Operador II' where codigo = '0020'");
  c.Execute("update cargos set nome = 'Operador II' where codigo = '0020'");
  c.Execute("delete from cargos where codigo = '0020'");
  EXPECT_EQ(enviados("ado_int_funcao", "fnc_st_alternativo, fnc_st_descricao"),
            "I,0020,Operador|U,0020,Operador II|D,0020,Operador II");

  c.Execute(
      "insert into fp_eventos values ('0001', 'Salário', 'V'), ('0002', 'INSS', 'D'), ('0003', 'FGTS', 'B'), "
      "('0004', 'Férias', 'I'), ('0005', 'Outro', 'X')");
  EXPECT_EQ(enviados("ado_int_eventos", "eve_st_alternativo, eve_st_natureza"),
            "I,0001,Proventos|I,0002,Descontos|I,0003,Encargos|I,0004,Provisões|I,0005,<null>");
  c.Execute("update fp_eventos set tipo = 'D' where codigo = '0001'");
  EXPECT_EQ(enviados("ado_int_eventos", "eve_st_alternativo"), "");

  // No settings row: the statement fails.
  c.Execute("delete from fp_parametros_gerais");
  EXPECT_NE(erro("insert into cargos values ('0030', 'X')").second, QString());
}

TEST_F(IntegracaoMega, TheClosedPayrollOfAProcessIsSentOnRequest) {
  c.Execute(
      "insert into pessoas (id, codigo, tipopessoa, codhierarquia, coddepartamento, cpf, codcargo) values "
      "(1, '101', 'F', 'H1', 'D1', '111', '0010'), (2, '102', 'E', 'H1', 'D2', '222', '0010'), (3, '103', "
      "'A', 'H2', 'D1', '333', '0010')");
  c.Execute("insert into competencias values (1, 2024, 5), (2, 2024, 6)");
  c.Execute(
      "insert into fp_processos values (10, 1, '1', '2024-05-31', '2024-06-05'), (11, 1, '0', "
      "'2024-05-31', '2024-06-05'), (12, 2, '1', '2024-06-30', '2024-07-05')");
  c.Execute(
      "insert into fp_calculado values (10, 1, '0001', 1500.5, '0'), (10, 2, '0001', 800, '0'), (10, 3, "
      "'0001', 300, '0'), (10, 1, '0004', 99, '1'), (11, 1, '0001', 1, '0'), (12, 1, '0001', 2, '0')");
  c.Execute("delete from " + parceiro + ".ado_int_agentes");
  c.Execute("call sp_mega_mov_folha('10', '2024', '5')");
  c.Execute("call sp_mega_mov_folha('12', '2024', '5')");
  c.Execute("call sp_mega_mov_folha('11', '2024', '5')");
  EXPECT_EQ(
      enviados("ado_int_movimento_folha",
               "int_st_lote, agn_st_cnpj_empresa, to_char(int_dt_competencia, 'YYYY-MM-DD'), agn_st_cpf, "
               "fnc_st_alternativo, eve_st_alternativo, to_char(eve_dt_data, 'YYYY-MM-DD'), eve_re_valor, "
               "pro_st_codigo, cus_st_codigo, int_in_tipo_contratacao",
               "agn_st_cpf"),
      "I,10,12345678000199,2024-05-31,111,0010,0001,2024-06-05,1500,5,42,CC1,CF|"
      "I,10,12345678000199,2024-05-31,222,0010,0001,2024-06-05,800,<null>,CC2,CE|"
      "I,10,99888777000166,2024-05-31,333,0010,0001,2024-06-05,300,42,CC1,CA");
}

// --- Fortes

class IntegracaoFortes : public ObjetosIntegracao {
 protected:
  void SetUp() override {
    ObjetosIntegracao::SetUp();
    instalar(criarObjetosFortes({{}, parceiro}));
    for (const char* sql :
         {"insert into %1.est values ('0001', '0002')", "insert into %1.frn values ('0001', '000012')",
          "insert into %1.tdc values ('0001', '005')"})
      c.Execute(QString::fromLatin1(sql).arg(parceiro));
  }
  QString titulo(const char* fornecedor, const char* filial = "2", const char* tipo = "5",
                 const char* numero = "T1", const char* autorizacao = "null") {
    return QStringLiteral(
               "call sp_fortes_titulos_imp('1', '%1', '%2', '%3', 1234.5, '2024-05-02', '2024-05-03', "
               "'DOC', '2024-05-10', '123', '4567', '8', '9', '%4', %5)")
        .arg(QString::fromLatin1(filial), QString::fromLatin1(fornecedor), QString::fromLatin1(tipo),
             QString::fromLatin1(numero), QString::fromLatin1(autorizacao));
  }
};

TEST_F(IntegracaoFortes, ATitleAndItsInstalmentAreWrittenWithPaddedCodes) {
  c.Execute(titulo("12"));
  c.Execute(titulo("000012", "0002", "005", "T2", "'1'"));
  const QString mes = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
  EXPECT_EQ(
      texto(QStringLiteral("select emp_codigo, codigo, est_codigo, frn_codigo, tdc_codigo, valor::text, "
                           "valorbruto::text, to_char(dtemissao, 'YYYY-MM-DD'), documento, origemcpg, "
                           "explanunico, usarindexadorvenc, jaexportado from %1.cpg order by codigo")
                .arg(parceiro)),
      QStringLiteral("0001,%1,0002,000012,005,1234.5,1234.5,2024-05-02,DOC,O,0,0,0|"
                     "0001,%2,0002,000012,005,1234.5,1234.5,2024-05-02,DOC,O,0,0,0")
          .arg(mes + "00001", mes + "00002"));
  EXPECT_EQ(
      texto(QStringLiteral("select cpg_codigo, to_char(data, 'YYYY-MM-DD'), sequencial, numtit, autorizado, "
                           "enviado, agencia, cc, dvconta, dvag, frn_codigo from %1.vcp order by numtit")
                .arg(parceiro)),
      QStringLiteral("%1,2024-05-10,1,T1,0,0,123,4567,9,8,000012|%2,2024-05-10,1,T2,1,0,123,4567,9,"
                     "8,000012")
          .arg(mes + "00001", mes + "00002"));

  c.Execute("call sp_exclusao_titulos_fortes('1', '12', 'T1')");
  EXPECT_EQ(
      texto(QStringLiteral("select (select string_agg(codigo, ';') from %1.cpg), (select string_agg(numtit, "
                           "';') from %1.vcp)")
                .arg(parceiro)),
      mes + "00002,T2");
}

TEST_F(IntegracaoFortes, MissingRegistersOfFortesAreRefused) {
  struct Caso {
    QString sql;
    const char* texto;
  };
  const Caso casos[] = {
      {titulo("12", "3"), "-20101: Unidade: 0003 de negocio não cadastrado no Fortes"},
      {titulo("13"), "-20101: Forncedor: 000013 não cadastrado no Fortes"},
      {titulo("12", "2", "6"), "-20101: Tipo de conta: 006 não cadastrado no Fortes"},
      {QStringLiteral("call sp_exclusao_titulos_fortes('1', '12', 'T9')"), "-20101: título não encontrado!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const auto [codigo, mensagem] = erro(caso.sql);
    EXPECT_EQ(codigo, -20101);
    EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.texto).mid(8))) << mensagem.toStdString();
  }
  EXPECT_EQ(texto(QStringLiteral("select count(*) from %1.cpg").arg(parceiro)), "0");
}

// --- Declaration behind the switches

TEST_F(ObjetosIntegracao, ObjectsAreDeclaredOnlyWhenSwitchedOnAndTheirTablesAreDeclared) {
  const auto nomes = [](const TDatabase& db) {
    QStringList out;
    for (const TStoredMethod* p : db.getStoredProcedures()) out << p->getNome();
    for (const TTrigger* t : db.getTriggers()) out << t->getNomeTrigger();
    return out.join(',');
  };
  const auto declarar = [](TDatabase& db, std::initializer_list<const char*> tabelas) {
    for (const char* t : tabelas) {
      auto tabela = std::make_unique<TTabela>(QString::fromLatin1(t), QStringLiteral("x"));
      tabela->enableLog(false);
      db.addTabela(std::move(tabela));
    }
  };
  const auto todas = {"cargos",
                      "pessoas",
                      "departamentos",
                      "hierarquias",
                      "pessoas_movimentacoes",
                      "tabela_movimentacoes",
                      "fp_parametros_gerais",
                      "fp_eventos",
                      "fp_calculado",
                      "fp_processos",
                      "competencias"};

  // No settings row: nothing.
  TDatabase vazio;
  declarar(vazio, todas);
  registrarObjetosIntegracao(vazio, c);
  EXPECT_EQ(nomes(vazio), "");

  c.Execute(
      "insert into fp_parametros_gerais (habilitaintegracaorfm, nomedblinkintegracaorfm, "
      "habilitaintegracaomega, schemaintegracaomega, habilitaintegracaofortes, nomedblinkintegracaofortes) "
      "values ('1', 'rfm', '1', 'mega', '1', 'fortes')");
  EXPECT_TRUE(integracaoRFMAtiva(c) && integracaoMegaAtiva(c) && integracaoFortesAtiva(c));
  TDatabase completo;
  declarar(completo, todas);
  registrarObjetosIntegracao(completo, c);
  EXPECT_EQ(
      nomes(completo),
      "sp_rfm_cargos_imp,sp_rfm_pessoas_imp,sp_rfm_pessoas_afast,sp_rfm_getDataAfastIni,sp_mega_mov_folha,"
      "sp_fortes_titulos_imp,sp_exclusao_titulos_fortes,tr_rfm_cargos_imp,tr_rfm_pessoas_imp,"
      "tr_rfm_afastamentos,tr_mega_agentes_imp,tr_mega_cargos_imp,tr_mega_verbas_imp");

  // Payroll tables not declared yet: only Fortes, which touches none of them.
  TDatabase parcial;
  declarar(parcial, {"cargos", "pessoas", "departamentos", "hierarquias", "fp_parametros_gerais"});
  registrarObjetosIntegracao(parcial, c);
  EXPECT_EQ(nomes(parcial), "sp_fortes_titulos_imp,sp_exclusao_titulos_fortes");

  c.Execute(
      "update fp_parametros_gerais set habilitaintegracaorfm = '0', habilitaintegracaomega = '0', "
      "habilitaintegracaofortes = null");
  TDatabase desligado;
  declarar(desligado, todas);
  registrarObjetosIntegracao(desligado, c);
  EXPECT_EQ(nomes(desligado), "");

  // No settings table at all: switched off, and the caller's transaction stays usable.
  c.BeginTrans();
  c.Execute("drop table fp_parametros_gerais");
  EXPECT_FALSE(integracaoMegaAtiva(c));
  EXPECT_EQ(texto("select 1"), "1");
  c.RollbackTrans();
}

TEST(LocalParceiro, PartnerNamesFromSettingsAreQuoted) {
  struct Caso {
    TLocalParceiro local;
    const char* esperado;
  };
  const Caso casos[] = {
      {{QStringLiteral("MEGA"), {}}, "\"mega\".ado_int_agentes"},
      {{QStringLiteral("mega"), QStringLiteral("LinkMega")}, "\"linkmega\".ado_int_agentes"},
      {{{}, QStringLiteral("x; drop table pessoas")}, "\"x; drop table pessoas\".ado_int_agentes"},
      {{}, "ado_int_agentes"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(caso.local.tabela(QStringLiteral("ado_int_agentes")), caso.esperado);
}

}  // namespace
}  // namespace kelpo::core
