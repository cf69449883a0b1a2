#include "core/schema/TriggersPessoas.h"

#include "core/base/CodigosSistema.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/TabelaDdl.h"

namespace kelpo::core {

namespace {

const char* const kCamposCadastro[] = {"cpf",
                                       "pis",
                                       "nome",
                                       "sexo",
                                       "racaCor",
                                       "estadoCivil",
                                       "nomeSocial",
                                       "dataAlteracaoCadastro",
                                       "ctps_Numero",
                                       "ctps_Serie",
                                       "ctps_Uf",
                                       "ric_Numero",
                                       "ric_Orgao",
                                       "ric_DataEmissao",
                                       "rg_Numero",
                                       "rg_Orgao",
                                       "rg_DataEmissao",
                                       "rne_Numero",
                                       "rne_Orgao",
                                       "rne_uf",
                                       "rne_DataEmissao",
                                       "conselho_Numero",
                                       "conselho_uf",
                                       "conselho_dataExpedicao",
                                       "conselho_dataValidade",
                                       "habilitacao_Numero",
                                       "habilitacao_DataEmissao",
                                       "habilitacao_UfEmissao",
                                       "habilitacao_DataValidade",
                                       "habilitacao_DataPrimeira",
                                       "habilitacao_Categoria",
                                       "end_tipoLogradouro",
                                       "end_logradouro",
                                       "end_numero",
                                       "end_complemento",
                                       "end_bairro",
                                       "end_cep",
                                       "end_uf",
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
                                       "fone_ddd",
                                       "fone_numero",
                                       "celular_ddd",
                                       "celular_numero",
                                       "email",
                                       "emailEmpresa",
                                       "idEscolaridade",
                                       "codMunicipio",
                                       "idPaisEndereco",
                                       "datanascimento",
                                       "codMunicipioOrigem",
                                       "dataadmissao",
                                       "tipoAdmissao",
                                       "rg_uf",
                                       "info_compl_matricula",
                                       "info_compl_data",
                                       "info_compl_inscricao",
                                       "info_compl_regTrab",
                                       "info_compl_categoria",
                                       "info_compl_onus"};

const char* const kCamposContrato[] = {"cpf",
                                       "pis",
                                       "dataAlteracaoContrato",
                                       "dataEfeitoAlt",
                                       "descAlteracao",
                                       "tipoRegimePrev",
                                       "tipoRegimeJornada",
                                       "natureza_atividade",
                                       "pub_tpPlanoSegregacao",
                                       "codCargo",
                                       "codFuncao",
                                       "codcategoriaEsocial",
                                       "pub_codCarreiraPublica",
                                       "pub_dtIngrCarreiraPublica",
                                       "remuneracao",
                                       "tipoSalario",
                                       "descSistemaRemuneracao",
                                       "codDepartamento",
                                       "codHierarquia",
                                       "idProcessoJudicial",
                                       "pub_motivoAlteracao",
                                       "idsindicato",
                                       "tipoPessoa",
                                       "idCargaHoraria",
                                       "idHorarioTrabalho"};

const char* const kCamposDependente[] = {"tipodependente", "nome",           "dataNascimento", "cpf",
                                         "impostoRenda",   "salarioFamilia", "invalido"};

const char* const kCamposInstituicao[] = {"id",         "numinscricao", "nome",    "end_logradouro",
                                          "end_numero", "end_bairro",   "end_cep", "codmunicipio",
                                          "end_uf"};

// Categories of workers with an employment bond.
const char* const kCategoriasVinculo =
    "('101', '102', '103', '104', '105', '106', '107', '108', '111', '301', '302', '303', '306', '307', "
    "'309', "
    "'310', '312')";

// Package records are per-connection state, kept in session settings.
QString rec(const char* record, const char* campo) {
  return QStringLiteral("nullif(current_setting('pck_kelpo_esocial.%1_%2', true), '')")
      .arg(QString::fromLatin1(record).toLower(), QString::fromLatin1(campo).toLower());
}

QString setRec(const char* record, const char* campo, const QString& valor) {
  return QStringLiteral("perform set_config('pck_kelpo_esocial.%1_%2', coalesce((%3)::text, ''), false);")
      .arg(QString::fromLatin1(record).toLower(), QString::fromLatin1(campo).toLower(), valor);
}

QString mudou(const QString& campo) {
  const QString c = nomeSql(campo);
  return QStringLiteral("new.%1 is distinct from old.%1").arg(c);
}

// Appends ",field" to campos_alterados for each changed field.
QStringList listaAlterados(const char* const* campos, size_t n) {
  QStringList out;
  for (size_t i = 0; i < n; ++i)
    out << QStringLiteral("if %1 then campos_alterados := campos_alterados || ',%2'; end if;")
               .arg(mudou(QString::fromLatin1(campos[i])), QString::fromLatin1(campos[i]));
  return out;
}

QString algumMudou(const char* const* campos, size_t n) {
  QStringList out;
  for (size_t i = 0; i < n; ++i) out << "(" + mudou(QString::fromLatin1(campos[i])) + ")";
  return out.join(QStringLiteral(" or "));
}

std::unique_ptr<TTrigger> novo(const char* nome, const char* tabela, TEvento evento, TAcao acao,
                               const QStringList& linhas) {
  auto t = std::make_unique<TTrigger>(QString::fromLatin1(nome), QString::fromLatin1(tabela), evento, acao);
  for (const QString& l : linhas) t->addSQL(l);
  return t;
}

QString selectPessoasProtocolo() {
  return QStringLiteral(
      "select chave_kelpo from esocial_protocolo where tabela_kelpo in ('pessoas_cadastro_ini_vinc', "
      "'pessoas_cadastro_ini_sv') and coalesce(tipo_informacao, ' ') <> 'EXC'");
}

// Points the registered persons that referred to the old register row at
// the new one.
QString AddUpdateTriggerPessoas(const char* coluna) {
  return QStringLiteral(
             "update pessoas set %1 = new.id, retificacao = case when %2 = '1' then '1' else '0' end where "
             "%1 = "
             "old.id and id::text in (%3);")
      .arg(QString::fromLatin1(coluna), rec("record_alt_pessoas", "retificacao"), selectPessoasProtocolo());
}

std::unique_ptr<TTrigger> altBriud() {
  return novo(
      "tr_pessoas_alt_briud", "pessoas", evBefore, acInsert | acUpdate | acDelete,
      {"begin", "if tg_op = 'DELETE' then", "  " + setRec("record_alt_pessoas", "validado", "'0'"),
       "  return old;", "end if;",
       // The marker only tells this statement's triggers that the program validated the row.
       "  " + setRec("record_alt_pessoas", "validado",
                     QStringLiteral("case when new.esocial_status = -1 or nullif(trim(new.origem_cadastro), "
                                    "'') is null or new.origem_cadastro <> %1 then '0' else '1' end")
                         .arg(sqlLiteral(ORIGEM_PROPRIA))),
       "new.origem_cadastro := null;", "new.dataalteracao := current_date;", "return new;", "end;"});
}

std::unique_ptr<TTrigger> mapESocial() {
  QStringList l{"declare", "campos_alterados text := '';", "begin",
                "if new.retificacao::text = '0' then return null; end if;",
                "delete from criticas_esocial_tmp;"};
  l << listaAlterados(kCamposCadastro, std::size(kCamposCadastro))
    << listaAlterados(kCamposContrato, std::size(kCamposContrato));
  l << "if campos_alterados <> '' then"
    << "  insert into criticas_esocial_tmp (chave, evento, tabela_kelpo, descricao) values (new.id, "
       "'S-2200', "
       "'pessoas', left(campos_alterados, 255));"
    << "end if;"
    << "return null;"
    << "end;";
  return novo("tr_pessoas_map_esocial", "pessoas", evAfter, acInsert | acUpdate, l);
}

std::unique_ptr<TTrigger> dependentesMap() {
  QStringList l{"declare",
                "campos_alterados text := '';",
                "vRetificacao text;",
                "begin",
                "select retificacao::text into vRetificacao from pessoas where id = new.idpessoa;",
                "if vRetificacao = '0' or tg_op <> 'UPDATE' then return null; end if;"};
  l << listaAlterados(kCamposDependente, std::size(kCamposDependente));
  l << "if campos_alterados <> '' then"
    << "  insert into criticas_esocial_tmp (chave, evento, tabela_kelpo, descricao, chave_subcadastro) "
       "values "
       "(new.idpessoa, 'S-2200', 'pessoas_dependentes', left(campos_alterados, 255), new.id);"
    << "end if;"
    << "return null;"
    << "end;";
  return novo("tr_dependentes_map_esocial", "pessoas_dependentes", evAfter, acInsert | acUpdate, l);
}

// The receipt check: how many initial registrations of the person have a receipt.
QStringList AddChecagemReciboPessoas() {
  return {QStringLiteral(
              "select count(*) into recibo_found from esocial_protocolo where chave_kelpo = "
              "new.id::text and tabela_kelpo in (case when v_cat in %1 then 'pessoas_cadastro_ini_vinc' "
              "else 'pessoas_cadastro_ini_sv' end) and nullif(trim(recibo), '') is not null and "
              "coalesce(tipo_informacao, ' ') <> 'EXC';")
              .arg(QString::fromLatin1(kCategoriasVinculo))};
}

QStringList AddChecagemAlteracaoPessoas() {
  return {
      QStringLiteral(
          "select count(*) into recibo_found from esocial_protocolo where chave_kelpo = new.id::text and "
          "tabela_kelpo in ('pessoas_cadastro_ini_vinc', 'pessoas_cadastro_ini_sv') and nullif(trim(recibo), "
          "'') is null and coalesce(tipo_informacao, ' ') <> 'EXC' and (nullif(trim(codigo_retorno), '') is "
          "null or codigo_retorno < '400');"),
      QStringLiteral("if recibo_found > 0 then"),
      QStringLiteral("  raise exception using message = '-20060: ' || replace('Não é possível fazer uma "
                     "alteração para o colaborador %s%, porque existe um evento de retificação do cadastro "
                     "inicial sendo processado.', '%s%', concat(new.codigo, ' - ', new.nome));"),
      QStringLiteral("end if;")};
}

// The maintenance of the alteration snapshot: reads what the snapshot
// holds besides the person's columns, then writes it.
QStringList addProcManutencaoPessoas(const TTabela& pessoas, const TTabela& snapshot) {
  QStringList l;
  auto r = [](const char* record, const char* campo, const QString& var) {
    return QStringLiteral("%1 := %2;").arg(var, rec(record, campo));
  };
  l << "if new.idsindicato is not null then"
    << "  if " + rec("record_sindicatos", "id") + " = new.idsindicato::text then"
    << "    " + r("record_sindicatos", "numinscricao", "cnpjSindCategProf")
    << "    " + r("record_sindicatos", "mesReajuste", "mesReajuste")
    << "  else select max(s.numinscricao), max(s.mesreajuste) into cnpjSindCategProf, mesReajuste from "
       "sindicatos s "
       "where s.id = new.idsindicato; end if;"
    << "end if;"
    << "if new.idsindicatofiliacao is not null then"
    << "  if " + rec("record_sindicatos", "id") + " = new.idsindicatofiliacao::text then " +
           r("record_sindicatos", "numinscricao", "cnpjSindTrab")
    << "  else select max(numinscricao) into cnpjSindTrab from sindicatos where id = "
       "new.idsindicatofiliacao; end if;"
    << "end if;"
    << "if new.idcargahoraria is not null then"
    << "  if " + rec("record_carga_horaria", "id") + " = new.idcargahoraria::text then " +
           r("record_carga_horaria", "ch_semanal", "qtdHrsSem")
    << "  else select max(ch_semanal) into qtdHrsSem from cargahoraria where id = new.idcargahoraria; end if;"
    << "end if;"
    << "if new.idhorariotrabalho is not null then"
    << "  if " + rec("record_horario", "id") + " = new.idhorariotrabalho::text then " +
           r("record_horario", "tipoJornada", "tpJornada") + " " +
           r("record_horario", "descTipoJornada", "dscTpJorn")
    << "  else select max(tipojornada), max(desctipojornada) into tpJornada, dscTpJorn from horariotrabalho "
       "where id "
       "= new.idhorariotrabalho; end if;"
    << "end if;"
    << "if " + rec("record_grupopagamento", "id") + " = new.idgrupopagamento::text then " +
           r("record_grupopagamento", "tipofolha", "grupopagamento_tipofolha")
    << "elsif new.idgrupopagamento is not null then select max(tipofolha) into grupopagamento_tipofolha from "
       "fp_grupos_pagamento where id = new.idgrupopagamento;"
    << "end if;";
  // Countries: while the country trigger runs, its record holds the new code.
  const char* const paises[][2] = {
      {"idpaisorigem", "paisNascto"}, {"idpaisendereco", "paisResid"}, {"idpaisnacionalidade", "paisNac"}};
  l << "if " + rec("record_pessoaspaises", "triggerativa") + " = 'true' then";
  for (const auto& p : paises)
    l << QStringLiteral(
             "  if %1 = new.%2::text then %3 := %4; elsif new.%2 is not null then select a.%3 into strict "
             "%3 from pessoas_cadastro_alt_vinc a where a.id::text = new.id::text and a.%2 = new.%2; end if;")
             .arg(rec("record_pessoaspaises", "id"), p[0], p[1], rec("record_pessoaspaises", "cod_esocial"));
  l << "else";
  for (const auto& p : paises)
    l << QStringLiteral(
             "  if new.%1 is not null then select cod_esocial into strict %2 from tabela_paises where id "
             "= new.%1; end if;")
             .arg(p[0], p[1]);
  l << "end if;";
  l << "if " + rec("record_grauescolaridade", "id") + " = new.idescolaridade::text then " +
           r("record_grauescolaridade", "cod_esocial", "grauInstr")
    << "elsif new.idescolaridade is not null then select codesocial into strict grauInstr from "
       "tabela_grauescolaridades where id = new.idescolaridade;"
    << "end if;"
    << "if " + rec("record_pessoas_transferencias", "idpessoa") + " = new.id::text then"
    << "  " + r("record_pessoas_transferencias", "tpInscEmpresaOrigem", "tpInscEmpregAnt") + " " +
           r("record_pessoas_transferencias", "cnpjEmpresaOrigem", "cnpjEmpregAnt") + " " +
           r("record_pessoas_transferencias", "matriculaOrigem", "matricAnt") + " " +
           r("record_pessoas_transferencias", "observacao", "obsSucessaoVinc")
    << "else select max(tpinscempresaorigem), max(cnpjempresaorigem), max(matriculaorigem), max(observacao) "
       "into "
       "tpInscEmpregAnt, cnpjEmpregAnt, matricAnt, obsSucessaoVinc from pessoas_transferencias where "
       "idpessoa = "
       "new.id;"
    << "end if;"
    << "dataFaseamento := pck_kelpo_esocial.getdatafaseamentohierarquia(new.codhierarquia, 'S-2200');"
    << "vDataTransferencia := coalesce(new.datatransferenciaentrada, old.datatransferenciaentrada);"
    << "if new.tipoadmissaoesocial in ('2', '3', '4') and vDataTransferencia > dataFaseamento then"
    << "  Datareferencia := vDataTransferencia;"
    << "else Datareferencia := dataFaseamento; end if;"
    << "select m.datainicial, t.codesocial, m.datafinal into dtIniAfast, codMotAfast, dtFimAfast from "
       "pessoas_movimentacoes m join tabela_movimentacoes t on m.codmovimentacao = t.codigo where m.idpessoa "
       "= "
       "new.id and t.caracteristica not in ('R', 'T', 'E') and t.codesocial is not null and (m.datafinal is "
       "null "
       "or m.datafinal > Datareferencia) order by m.datainicial desc limit 1;"
    << "v_manter := false;"
    << "if dtFimAfast is null or dtFimAfast > Datareferencia then"
    << "  if dtIniAfast is not null and dtIniAfast >= new.dataadmissao then"
    << "    v_manter := true;"
    << "    if Datareferencia > new.dataadmissao then"
    << "      if dtIniAfast >= Datareferencia or dtFimAfast <= new.datatransferenciaentrada then v_manter := "
       "false; "
       "end if;"
    << "    elsif new.dataadmissao > Datareferencia then"
    << "      if dtIniAfast >= new.datatransferenciaentrada or new.tipoadmissaoesocial = '1' then v_manter "
       ":= false; "
       "end if;"
    << "    end if;"
    << "  end if;"
    << "end if;"
    << "if not v_manter then dtIniAfast := null; codMotAfast := null; end if;";
  const char* const contrato[][2] = {{"hiplegtrabtemporario", "hipLeg"},
                                     {"tipoInclusaoContrato", "tpInclContr"},
                                     {"tipo", "tipoContratoTrab"},
                                     {"dataFinal", "dtTerm"},
                                     {"clausula_assecuratoria", "clauAssec"},
                                     {"objDeterminante", "objDet"},
                                     {"tempoParcial", "tmpParc"},
                                     {"tipoInscContratante", "tipoInscContratante"},
                                     {"numInscContratante", "numInscContratante"},
                                     {"tipoInscEstabelecimento", "tipoInscEstabelecimento"},
                                     {"numInscEstabelecimento", "numInscEstabelecimento"},
                                     {"tipoInscContraAprendiz", "tipoInscContraAprendiz"},
                                     {"numInscContraAprendiz", "numInscContraAprendiz"},
                                     {"justprortrabtemporario", "justprortrabtemporario"},
                                     {"justtrabtemporario", "justContr"},
                                     {"idPessoaSubstituto", "idPessoaSubstituto"}};
  QStringList deRecord, colunas, vars;
  for (const auto& c : contrato) {
    deRecord << r("record_contrato_trab", c[0], QString::fromLatin1(c[1]));
    colunas << QStringLiteral("max(t.%1)").arg(QString::fromLatin1(c[0]).toLower());
    vars << QString::fromLatin1(c[1]);
  }
  l << "if " + rec("record_contrato_trab", "idpessoa") + " = new.id::text then"
    << "  " + deRecord.join(' ')
    << QStringLiteral(
           "elsif new.idgrupopagamento is not null then select %1 into %2 from pessoas_contratos_trabalho t "
           "where t.idpessoa = new.id and t.contratovigente = '1';")
           .arg(colunas.join(", "), vars.join(", "))
    << "end if;";
  const char* const depto[][2] = {{"end_tipoLogradouro", "deptotpLograd"},
                                  {"end_logradouro", "deptodscLograd"},
                                  {"end_complemento", "deptocomplemento"},
                                  {"end_cep", "deptocep"},
                                  {"end_numero", "deptonrLograd"},
                                  {"end_bairro", "deptobairro"},
                                  {"end_uf", "deptouf"},
                                  {"codMunicipio", "deptocodMunic"}};
  QStringList dRecord, dColunas, dVars;
  for (const auto& d : depto) {
    dRecord << r("record_departamento", d[0], QString::fromLatin1(d[1]));
    dColunas << QString::fromLatin1(d[0]).toLower();
    dVars << QString::fromLatin1(d[1]);
  }
  l << "if v_cat = '106' then"
    << "  if " + rec("record_departamento", "codigo") + " is not null then " + dRecord.join(' ')
    << QStringLiteral(
           "  else select %1 into strict %2 from departamentos where codigo = coalesce(new.coddepartamento, "
           "old.coddepartamento); end if;")
           .arg(dColunas.join(", "), dVars.join(", "))
    << "end if;"
    << "aprIndModalidade := null; aprCnpjEntQual := null; aprCnpjPrat := null;";

  // Person columns then the auxiliary values, matched by position.
  QStringList alvo, valores, sets;
  TCampos origem;
  for (TCampo* c : pessoas.getCampos())
    if (c->getNome(true) != QLatin1String("esocial_status")) origem.push_back(c);
  TCampos destino;
  for (TCampo* c : snapshot.getCampos())
    if (c->getNome(true) != QLatin1String("esocial_status")) destino.push_back(c);
  for (size_t i = 0; i < destino.size(); ++i) {
    const QString col = nomeSql(destino[i]->getNome());
    QString valor;
    if (i < origem.size()) {
      TCampo* o = origem[i];
      const bool texto = o->getTipo() == tcChar || o->getTipo() == tcVarchar;
      valor = o->getNome(true) == QLatin1String("origem_cadastro") ? sqlLiteral(ORIGEM_PROPRIA)
              : texto ? QStringLiteral("trim(new.%1)").arg(nomeSql(o->getNome()))
                      : QStringLiteral("new.%1").arg(nomeSql(o->getNome()));
    } else {
      valor = QStringLiteral("manu.") + destino[i]->getNome(true);  // the snapshot has columns of these names
    }
    alvo << col;
    valores << valor;
    sets << col + " = " + valor;
  }
  l << "if v_manu = 'I' then"
    << QStringLiteral("  insert into pessoas_cadastro_alt_vinc (%1) values (%2);")
           .arg(alvo.join(", "), valores.join(", "))
    << "else"
    << QStringLiteral("  update pessoas_cadastro_alt_vinc set %1 where id::text = new.id::text;")
           .arg(sets.join(", "))
    << "end if;";
  return l;
}

std::unique_ptr<TTrigger> manutencao(const TTabela& pessoas, const TTabela& snapshot) {
  QStringList l{"<<manu>>",
                "declare",
                "registro_found numeric;",
                "recibo_found numeric;",
                "v_cat text;",
                "v_manu char(1);",
                "v_manter boolean;",
                "dataFaseamento timestamp;",
                "dtFimAfast timestamp;",
                "vDataTransferencia timestamp;",
                "Datareferencia timestamp;"};
  // The auxiliary values take the types of the snapshot columns they fill.
  const TCampos& campos = snapshot.getCampos();
  const size_t pessoasSemStatus = pessoas.getCampos().size() - (pessoas.getCampo("esocial_status") ? 1 : 0);
  size_t i = 0;
  for (TCampo* c : campos) {
    if (c->getNome(true) == QLatin1String("esocial_status")) continue;
    if (i++ < pessoasSemStatus) continue;
    l << QStringLiteral("%1 %2;").arg(c->getNome(true), tipoSql(*c));
  }
  l << "begin"
    << "v_cat := coalesce(new.codcategoriaesocial, old.codcategoriaesocial);"
    // Only workers without an employment bond are tracked here.
    << QStringLiteral("if v_cat in %1 then return null; end if;").arg(QString::fromLatin1(kCategoriasVinculo))
    << "if tg_op = 'DELETE' then"
    << "  delete from pessoas_cadastro_alt_vinc where id::text = old.id::text;"
    << "  delete from pessoas_dependentes_alt where idpessoa = old.id;"
    << "end if;"
    << "if new.datarescisao is not null then"
    << "  if not pck_kelpo_esocial.iscolaboradorativo(new.datarescisao, 'S-2205', new.codhierarquia) then "
       "return "
       "null; end if;"
    << "end if;"
    << "if upper(coalesce(new.tipopessoa, old.tipopessoa)) in ('C', 'R') then return null; end if;"
    << "if " + rec("record_alt_pessoas", "validado") + " = '0' then return null; end if;"
    << "if tg_op = 'UPDATE' and (" + rec("record_alt_pessoas", "retificacao") + " = '0' or (" +
           rec("record_alt_pessoas", "retificacao") + " is null and new.retificacao::text = '0')) then"
    << "  if new.retificacao::text = '1' then return null; end if;";
  l << AddChecagemReciboPessoas();
  l << "  if recibo_found = 0 then return null; end if;"
    << "  if " + algumMudou(kCamposCadastro, std::size(kCamposCadastro)) + " or " +
           rec("record_grauescolaridade", "id") + " = new.idescolaridade::text or " +
           rec("record_pessoaspaises", "id") + " = new.idpaisendereco::text then";
  l << AddChecagemAlteracaoPessoas();
  l << "    select count(*) into registro_found from pessoas_cadastro_alt_vinc where id::text = new.id::text;"
    << "    v_manu := case when registro_found = 0 then 'I' else 'U' end;";
  l << addProcManutencaoPessoas(pessoas, snapshot);
  l << "  end if;"
    << "end if;"
    << "return null;"
    << "end;";
  return novo("tr_pessoas_manu_alt_ariud", "pessoas", evAfter, acInsert | acUpdate | acDelete, l);
}

QString retorno() {
  return QStringLiteral("if tg_op = 'DELETE' then return old; end if; return new;");
}

std::unique_ptr<TTrigger> estabEnsino() {
  QStringList diferenca, copiar, limpar;
  for (const char* c : kCamposInstituicao) {
    diferenca << QStringLiteral("new.%1 <> old.%1").arg(QString::fromLatin1(c));
    copiar << setRec("record_instituicao_ensino", c, QStringLiteral("new.%1").arg(QString::fromLatin1(c)));
    limpar << setRec("record_instituicao_ensino", c, QStringLiteral("null"));
  }
  QStringList l{"begin", setRec("record_instituicao_ensino", "triggerAtiva", "'true'"),
                "if " + diferenca.join(" or ") + " then"};
  l << copiar << AddUpdateTriggerPessoas("idinstituicao_estagio") << limpar << "end if;"
    << setRec("record_instituicao_ensino", "triggerAtiva", "'false'") << retorno() << "end;";
  return novo("tr_pessoas_estab_ensino", "tabela_estabelecimentos_ensino", evBefore,
              acInsert | acUpdate | acDelete, l);
}

std::unique_ptr<TTrigger> registro(const char* nome, const char* tabela, const char* campo,
                                   const char* record, const char* campoRecord, const char* colunaPessoa,
                                   bool paises) {
  QStringList l{"begin",
                QStringLiteral("if %1 and old.id is not null then").arg(mudou(QString::fromLatin1(campo))),
                setRec(record, campoRecord, QStringLiteral("new.%1").arg(QString::fromLatin1(campo))),
                setRec(record, "id", "new.id")};
  if (paises) l << setRec(record, "triggerativa", "'true'");
  l << AddUpdateTriggerPessoas(colunaPessoa);
  if (paises) l << setRec(record, "triggerativa", "'false'");
  l << setRec(record, campoRecord, "null") << setRec(record, "id", "null");
  if (QByteArray(nome) == "tr_pessoas_escolaridade") l << setRec("record_alt_pessoas", "retificacao", "null");
  l << "end if;" << retorno() << "end;";
  return novo(nome, tabela, evBefore, acInsert | acUpdate | acDelete, l);
}

}  // namespace

void montarTriggersPessoas(TDatabase& db) {
  TTabela* pessoas = db.getTabela(QStringLiteral("pessoas"));
  TTabela* snapshot = db.getTabela(QStringLiteral("pessoas_cadastro_ini_vinc"));
  if (!pessoas || !snapshot) return;
  auto declarar = [&](std::unique_ptr<TTrigger> t, std::initializer_list<const char*> tabelas) {
    for (const char* nome : tabelas)
      if (!db.getTabela(QString::fromLatin1(nome))) return;
    db.addTrigger(std::move(t));
  };
  declarar(altBriud(), {"pessoas"});
  // The work table of the lists is a temporary table, declared with the
  // others after the registers.
  declarar(mapESocial(), {"pessoas"});
  declarar(dependentesMap(), {"pessoas_dependentes"});
  declarar(
      manutencao(*pessoas, *snapshot),
      {"pessoas_cadastro_alt_vinc", "pessoas_dependentes_alt", "esocial_protocolo", "pessoas_transferencias",
       "pessoas_movimentacoes", "tabela_movimentacoes", "pessoas_contratos_trabalho", "departamentos",
       "tabela_paises", "tabela_grauescolaridades", "cargahoraria", "horariotrabalho"});
  declarar(estabEnsino(), {"tabela_estabelecimentos_ensino", "esocial_protocolo"});
  declarar(registro("tr_pessoas_grupo_pagamento", "fp_grupos_pagamento", "tipofolha", "record_grupopagamento",
                    "tipofolha", "idGrupoPagamento", false),
           {"fp_grupos_pagamento", "esocial_protocolo"});
  declarar(registro("tr_pessoas_escolaridade", "tabela_grauescolaridades", "codesocial",
                    "record_grauescolaridade", "cod_esocial", "idEscolaridade", false),
           {"tabela_grauescolaridades", "esocial_protocolo"});
  declarar(registro("tr_pessoas_paises", "tabela_paises", "cod_esocial", "record_pessoaspaises",
                    "cod_esocial", "idpaisorigem", true),
           {"tabela_paises", "esocial_protocolo"});
}

}  // namespace kelpo::core
