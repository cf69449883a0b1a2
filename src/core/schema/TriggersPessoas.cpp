#include "core/schema/TriggersPessoas.h"

#include "core/base/CodigosSistema.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/schema/TriggersModelo.h"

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
    "'309', '310', '312')";

// Package records are per-connection state, kept in session settings: each
// record field reads as nullif(current_setting('pck_kelpo_esocial.<record>_<field>', true), '').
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
                               QStringView modelo, const TValoresModelo& valores = {}) {
  return triggerDoModelo(QString::fromLatin1(nome), QString::fromLatin1(tabela), evento, acao, modelo,
                         valores);
}

// Points the registered persons that referred to the old register row at
// the new one.
QString AddUpdateTriggerPessoas(const char* coluna) {
  return preencherModelo(
      uR"(update pessoas set {{coluna}} = new.id,
    retificacao = case when nullif(current_setting('pck_kelpo_esocial.record_alt_pessoas_retificacao', true), '') = '1' then '1' else '0' end
  where {{coluna}} = old.id and id::text in (
    select chave_kelpo from esocial_protocolo where tabela_kelpo in ('pessoas_cadastro_ini_vinc', 'pessoas_cadastro_ini_sv')
      and coalesce(tipo_informacao, ' ') <> 'EXC');)",
      {{"coluna", QString::fromLatin1(coluna)}});
}

// The marker only tells this statement's triggers that the program validated the row.
const char16_t* const kAltBriud =
    uR"(begin
if tg_op = 'DELETE' then
  perform set_config('pck_kelpo_esocial.record_alt_pessoas_validado', coalesce(('0')::text, ''), false);
  return old;
end if;
perform set_config('pck_kelpo_esocial.record_alt_pessoas_validado', coalesce((
  case when new.esocial_status = -1 or nullif(trim(new.origem_cadastro), '') is null
         or new.origem_cadastro <> {{origem_propria}} then '0' else '1' end)::text, ''), false);
new.origem_cadastro := null;
new.dataalteracao := kelpo_hoje();
return new;
end;)";

const char16_t* const kMapESocial =
    uR"(declare
campos_alterados text := '';
begin
if new.retificacao::text = '0' then return null; end if;
delete from criticas_esocial_tmp;
{{alterados}}
if campos_alterados <> '' then
  insert into criticas_esocial_tmp (chave, evento, tabela_kelpo, descricao)
    values (new.id, 'S-2200', 'pessoas', left(campos_alterados, 255));
end if;
return null;
end;)";

const char16_t* const kDependentesMap =
    uR"(declare
campos_alterados text := '';
vRetificacao text;
begin
select retificacao::text into vRetificacao from pessoas where id = new.idpessoa;
if vRetificacao = '0' or tg_op <> 'UPDATE' then return null; end if;
{{alterados}}
if campos_alterados <> '' then
  insert into criticas_esocial_tmp (chave, evento, tabela_kelpo, descricao, chave_subcadastro)
    values (new.idpessoa, 'S-2200', 'pessoas_dependentes', left(campos_alterados, 255), new.id);
end if;
return null;
end;)";

// The receipt check: how many initial registrations of the person have a receipt.
QString AddChecagemReciboPessoas() {
  return preencherModelo(
      uR"(select count(*) into recibo_found from esocial_protocolo
  where chave_kelpo = new.id::text
    and tabela_kelpo in (case when v_cat in {{categorias_vinculo}} then 'pessoas_cadastro_ini_vinc' else 'pessoas_cadastro_ini_sv' end)
    and nullif(trim(recibo), '') is not null and coalesce(tipo_informacao, ' ') <> 'EXC';)",
      {{"categorias_vinculo", QString::fromLatin1(kCategoriasVinculo)}});
}

QString AddChecagemAlteracaoPessoas() {
  return uR"(select count(*) into recibo_found from esocial_protocolo
  where chave_kelpo = new.id::text and tabela_kelpo in ('pessoas_cadastro_ini_vinc', 'pessoas_cadastro_ini_sv')
    and nullif(trim(recibo), '') is null and coalesce(tipo_informacao, ' ') <> 'EXC'
    and (nullif(trim(codigo_retorno), '') is null or codigo_retorno < '400');
if recibo_found > 0 then
  raise exception using message = '-20060: ' || replace('Não é possível fazer uma alteração para o colaborador %s%, porque existe um evento de retificação do cadastro inicial sendo processado.', '%s%', concat(new.codigo, ' - ', new.nome));
end if;)"_qs;
}

// The maintenance of the alteration snapshot: reads what the snapshot holds
// besides the person's columns (from the records the register triggers fill
// while they run, or from the registers), then writes it. While the country
// trigger runs, its record holds the new code.
const char16_t* const kProcManutencaoPessoas =
    uR"(if new.idsindicato is not null then
  if nullif(current_setting('pck_kelpo_esocial.record_sindicatos_id', true), '') = new.idsindicato::text then
    cnpjSindCategProf := nullif(current_setting('pck_kelpo_esocial.record_sindicatos_numinscricao', true), '');
    mesReajuste := nullif(current_setting('pck_kelpo_esocial.record_sindicatos_mesreajuste', true), '');
  else select max(s.numinscricao), max(s.mesreajuste) into cnpjSindCategProf, mesReajuste from sindicatos s
    where s.id = new.idsindicato; end if;
end if;
if new.idsindicatofiliacao is not null then
  if nullif(current_setting('pck_kelpo_esocial.record_sindicatos_id', true), '') = new.idsindicatofiliacao::text then
    cnpjSindTrab := nullif(current_setting('pck_kelpo_esocial.record_sindicatos_numinscricao', true), '');
  else select max(numinscricao) into cnpjSindTrab from sindicatos where id = new.idsindicatofiliacao; end if;
end if;
if new.idcargahoraria is not null then
  if nullif(current_setting('pck_kelpo_esocial.record_carga_horaria_id', true), '') = new.idcargahoraria::text then
    qtdHrsSem := nullif(current_setting('pck_kelpo_esocial.record_carga_horaria_ch_semanal', true), '');
  else select max(ch_semanal) into qtdHrsSem from cargahoraria where id = new.idcargahoraria; end if;
end if;
if new.idhorariotrabalho is not null then
  if nullif(current_setting('pck_kelpo_esocial.record_horario_id', true), '') = new.idhorariotrabalho::text then
    tpJornada := nullif(current_setting('pck_kelpo_esocial.record_horario_tipojornada', true), '');
    dscTpJorn := nullif(current_setting('pck_kelpo_esocial.record_horario_desctipojornada', true), '');
  else select max(tipojornada), max(desctipojornada) into tpJornada, dscTpJorn from horariotrabalho
    where id = new.idhorariotrabalho; end if;
end if;
if nullif(current_setting('pck_kelpo_esocial.record_grupopagamento_id', true), '') = new.idgrupopagamento::text then
  grupopagamento_tipofolha := nullif(current_setting('pck_kelpo_esocial.record_grupopagamento_tipofolha', true), '');
elsif new.idgrupopagamento is not null then
  select max(tipofolha) into grupopagamento_tipofolha from fp_grupos_pagamento where id = new.idgrupopagamento;
end if;
if nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_triggerativa', true), '') = 'true' then
  if nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_id', true), '') = new.idpaisorigem::text then
    paisNascto := nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_cod_esocial', true), '');
  elsif new.idpaisorigem is not null then
    select a.paisNascto into strict paisNascto from pessoas_cadastro_alt_vinc a
      where a.id::text = new.id::text and a.idpaisorigem = new.idpaisorigem;
  end if;
  if nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_id', true), '') = new.idpaisendereco::text then
    paisResid := nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_cod_esocial', true), '');
  elsif new.idpaisendereco is not null then
    select a.paisResid into strict paisResid from pessoas_cadastro_alt_vinc a
      where a.id::text = new.id::text and a.idpaisendereco = new.idpaisendereco;
  end if;
  if nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_id', true), '') = new.idpaisnacionalidade::text then
    paisNac := nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_cod_esocial', true), '');
  elsif new.idpaisnacionalidade is not null then
    select a.paisNac into strict paisNac from pessoas_cadastro_alt_vinc a
      where a.id::text = new.id::text and a.idpaisnacionalidade = new.idpaisnacionalidade;
  end if;
else
  if new.idpaisorigem is not null then
    select cod_esocial into strict paisNascto from tabela_paises where id = new.idpaisorigem;
  end if;
  if new.idpaisendereco is not null then
    select cod_esocial into strict paisResid from tabela_paises where id = new.idpaisendereco;
  end if;
  if new.idpaisnacionalidade is not null then
    select cod_esocial into strict paisNac from tabela_paises where id = new.idpaisnacionalidade;
  end if;
end if;
if nullif(current_setting('pck_kelpo_esocial.record_grauescolaridade_id', true), '') = new.idescolaridade::text then
  grauInstr := nullif(current_setting('pck_kelpo_esocial.record_grauescolaridade_cod_esocial', true), '');
elsif new.idescolaridade is not null then
  select codesocial into strict grauInstr from tabela_grauescolaridades where id = new.idescolaridade;
end if;
if nullif(current_setting('pck_kelpo_esocial.record_pessoas_transferencias_idpessoa', true), '') = new.id::text then
  tpInscEmpregAnt := nullif(current_setting('pck_kelpo_esocial.record_pessoas_transferencias_tpinscempresaorigem', true), '');
  cnpjEmpregAnt := nullif(current_setting('pck_kelpo_esocial.record_pessoas_transferencias_cnpjempresaorigem', true), '');
  matricAnt := nullif(current_setting('pck_kelpo_esocial.record_pessoas_transferencias_matriculaorigem', true), '');
  obsSucessaoVinc := nullif(current_setting('pck_kelpo_esocial.record_pessoas_transferencias_observacao', true), '');
else
  select max(tpinscempresaorigem), max(cnpjempresaorigem), max(matriculaorigem), max(observacao)
    into tpInscEmpregAnt, cnpjEmpregAnt, matricAnt, obsSucessaoVinc from pessoas_transferencias where idpessoa = new.id;
end if;
dataFaseamento := pck_kelpo_esocial.getdatafaseamentohierarquia(new.codhierarquia, 'S-2200');
vDataTransferencia := coalesce(new.datatransferenciaentrada, old.datatransferenciaentrada);
if new.tipoadmissaoesocial in ('2', '3', '4') and vDataTransferencia > dataFaseamento then
  Datareferencia := vDataTransferencia;
else Datareferencia := dataFaseamento; end if;
select m.datainicial, t.codesocial, m.datafinal into dtIniAfast, codMotAfast, dtFimAfast
  from pessoas_movimentacoes m join tabela_movimentacoes t on m.codmovimentacao = t.codigo
  where m.idpessoa = new.id and t.caracteristica not in ('R', 'T', 'E') and t.codesocial is not null
    and (m.datafinal is null or m.datafinal > Datareferencia)
  order by m.datainicial desc limit 1;
v_manter := false;
if dtFimAfast is null or dtFimAfast > Datareferencia then
  if dtIniAfast is not null and dtIniAfast >= new.dataadmissao then
    v_manter := true;
    if Datareferencia > new.dataadmissao then
      if dtIniAfast >= Datareferencia or dtFimAfast <= new.datatransferenciaentrada then v_manter := false; end if;
    elsif new.dataadmissao > Datareferencia then
      if dtIniAfast >= new.datatransferenciaentrada or new.tipoadmissaoesocial = '1' then v_manter := false; end if;
    end if;
  end if;
end if;
if not v_manter then dtIniAfast := null; codMotAfast := null; end if;
if nullif(current_setting('pck_kelpo_esocial.record_contrato_trab_idpessoa', true), '') = new.id::text then
  {{contrato_do_record}}
elsif new.idgrupopagamento is not null then
  select {{contrato_colunas}}
    into {{contrato_variaveis}}
    from pessoas_contratos_trabalho t where t.idpessoa = new.id and t.contratovigente = '1';
end if;
if v_cat = '106' then
  if nullif(current_setting('pck_kelpo_esocial.record_departamento_codigo', true), '') is not null then
    {{departamento_do_record}}
  else
    select {{departamento_colunas}}
      into strict {{departamento_variaveis}}
      from departamentos where codigo = coalesce(new.coddepartamento, old.coddepartamento);
  end if;
end if;
aprIndModalidade := null; aprCnpjEntQual := null; aprCnpjPrat := null;
if v_manu = 'I' then
  insert into pessoas_cadastro_alt_vinc ({{colunas}})
    values ({{valores}});
else
  update pessoas_cadastro_alt_vinc set {{atribuicoes}}
    where id::text = new.id::text;
end if;)";

// Record field -> variable, for the contract and the department.
struct TDeRecord {
  const char* campo;
  const char* variavel;
};

const TDeRecord kContrato[] = {{"hiplegtrabtemporario", "hipLeg"},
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

const TDeRecord kDepartamento[] = {{"end_tipoLogradouro", "deptotpLograd"},
                                   {"end_logradouro", "deptodscLograd"},
                                   {"end_complemento", "deptocomplemento"},
                                   {"end_cep", "deptocep"},
                                   {"end_numero", "deptonrLograd"},
                                   {"end_bairro", "deptobairro"},
                                   {"end_uf", "deptouf"},
                                   {"codMunicipio", "deptocodMunic"}};

// "variable := <record field>;" lines, the columns read (through `coluna`)
// and the variables, of one record.
struct TLeituraRecord {
  QString doRecord, colunas, variaveis;
};

template <size_t N>
TLeituraRecord leituraRecord(const char* record, const TDeRecord (&campos)[N], const char* coluna) {
  QStringList doRecord, colunas, variaveis;
  for (const TDeRecord& c : campos) {
    const QString campo = QString::fromLatin1(c.campo).toLower();
    doRecord << QStringLiteral("%1 := nullif(current_setting('pck_kelpo_esocial.%2_%3', true), '');")
                    .arg(QString::fromLatin1(c.variavel), QString::fromLatin1(record), campo);
    colunas << QString::fromLatin1(coluna).arg(campo);
    variaveis << QString::fromLatin1(c.variavel);
  }
  return {doRecord.join(u'\n'), colunas.join(QStringLiteral(", ")), variaveis.join(QStringLiteral(", "))};
}

QString addProcManutencaoPessoas(const TTabela& pessoas, const TTabela& snapshot) {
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
  const TLeituraRecord contrato = leituraRecord("record_contrato_trab", kContrato, "max(t.%1)");
  const TLeituraRecord departamento = leituraRecord("record_departamento", kDepartamento, "%1");
  return preencherModelo(kProcManutencaoPessoas, {{"contrato_do_record", contrato.doRecord},
                                                  {"contrato_colunas", contrato.colunas},
                                                  {"contrato_variaveis", contrato.variaveis},
                                                  {"departamento_do_record", departamento.doRecord},
                                                  {"departamento_colunas", departamento.colunas},
                                                  {"departamento_variaveis", departamento.variaveis},
                                                  {"colunas", alvo.join(QStringLiteral(", "))},
                                                  {"valores", valores.join(QStringLiteral(", "))},
                                                  {"atribuicoes", sets.join(QStringLiteral(", "))}});
}

const char16_t* const kManutencao =
    uR"(<<manu>>
declare
registro_found numeric;
recibo_found numeric;
v_cat text;
v_manu char(1);
v_manter boolean;
dataFaseamento timestamp;
dtFimAfast timestamp;
vDataTransferencia timestamp;
Datareferencia timestamp;
{{variaveis}}
begin
v_cat := coalesce(new.codcategoriaesocial, old.codcategoriaesocial);
-- Only workers without an employment bond are tracked here.
if v_cat in {{categorias_vinculo}} then return null; end if;
if tg_op = 'DELETE' then
  delete from pessoas_cadastro_alt_vinc where id::text = old.id::text;
  delete from pessoas_dependentes_alt where idpessoa = old.id;
end if;
if new.datarescisao is not null then
  if not pck_kelpo_esocial.iscolaboradorativo(new.datarescisao, 'S-2205', new.codhierarquia) then return null; end if;
end if;
if upper(coalesce(new.tipopessoa, old.tipopessoa)) in ('C', 'R') then return null; end if;
if nullif(current_setting('pck_kelpo_esocial.record_alt_pessoas_validado', true), '') = '0' then return null; end if;
if tg_op = 'UPDATE' and (nullif(current_setting('pck_kelpo_esocial.record_alt_pessoas_retificacao', true), '') = '0'
    or (nullif(current_setting('pck_kelpo_esocial.record_alt_pessoas_retificacao', true), '') is null
        and new.retificacao::text = '0')) then
  if new.retificacao::text = '1' then return null; end if;
  {{checagem_recibo}}
  if recibo_found = 0 then return null; end if;
  if {{algum_mudou}}
      or nullif(current_setting('pck_kelpo_esocial.record_grauescolaridade_id', true), '') = new.idescolaridade::text
      or nullif(current_setting('pck_kelpo_esocial.record_pessoaspaises_id', true), '') = new.idpaisendereco::text then
    {{checagem_alteracao}}
    select count(*) into registro_found from pessoas_cadastro_alt_vinc where id::text = new.id::text;
    v_manu := case when registro_found = 0 then 'I' else 'U' end;
    {{manutencao}}
  end if;
end if;
return null;
end;)";

// Everything the maintenance body reads or calls: the snapshot tables, the
// registers it looks values up in (the union and payment-group registers
// come with their modules) and the eSocial rules package.
TDependenciasTrigger dependenciasManutencao() {
  QStringList contrato{"idpessoa", "contratovigente"};
  for (const TDeRecord& c : kContrato) contrato << QString::fromLatin1(c.campo);
  QStringList departamento{"codigo"};
  for (const TDeRecord& c : kDepartamento) departamento << QString::fromLatin1(c.campo);
  return {
      .tabelas = {{"pessoas",
                   {"id",
                    "codigo",
                    "nome",
                    "codcategoriaesocial",
                    "datarescisao",
                    "codhierarquia",
                    "tipopessoa",
                    "retificacao",
                    "idescolaridade",
                    "idpaisorigem",
                    "idpaisendereco",
                    "idpaisnacionalidade",
                    "idsindicato",
                    "idsindicatofiliacao",
                    "idcargahoraria",
                    "idhorariotrabalho",
                    "idgrupopagamento",
                    "datatransferenciaentrada",
                    "tipoadmissaoesocial",
                    "dataadmissao",
                    "coddepartamento"}},
                  {"pessoas_cadastro_alt_vinc",
                   {"id", "paisnascto", "paisresid", "paisnac", "idpaisorigem", "idpaisendereco",
                    "idpaisnacionalidade"}},
                  {"pessoas_dependentes_alt", {"idpessoa"}},
                  {"esocial_protocolo",
                   {"chave_kelpo", "tabela_kelpo", "recibo", "tipo_informacao", "codigo_retorno"}},
                  {"sindicatos", {"id", "numinscricao", "mesreajuste"}},
                  {"cargahoraria", {"id", "ch_semanal"}},
                  {"horariotrabalho", {"id", "tipojornada", "desctipojornada"}},
                  {"fp_grupos_pagamento", {"id", "tipofolha"}},
                  {"tabela_paises", {"id", "cod_esocial"}},
                  {"tabela_grauescolaridades", {"id", "codesocial"}},
                  {"pessoas_transferencias",
                   {"idpessoa", "tpinscempresaorigem", "cnpjempresaorigem", "matriculaorigem", "observacao"}},
                  {"pessoas_movimentacoes", {"idpessoa", "datainicial", "datafinal", "codmovimentacao"}},
                  {"tabela_movimentacoes", {"codigo", "codesocial", "caracteristica"}},
                  {"pessoas_contratos_trabalho", contrato},
                  {"departamentos", departamento},
                  // read by the eSocial rules the trigger calls
                  {"esocial_versao", {"id", "ativo", "versao"}},
                  {"esocial_versao_tabelas",
                   {"id_esocial_versao", "nomeevento", "inicio_fase1", "inicio_fase2", "inicio_fase3",
                    "inicio_fase4"}}},
      .rotinasPacotes = {{"esocial", {"iscolaboradorativo", "getdatafaseamentohierarquia"}}}};
}

std::unique_ptr<TTrigger> manutencao(const TTabela& pessoas, const TTabela& snapshot) {
  // The auxiliary values take the types of the snapshot columns they fill:
  // the snapshot's columns that are not the person's (told by name, so a
  // user column added to the person alone shifts nothing).
  QStringList variaveis;
  for (TCampo* c : snapshot.getCampos()) {
    if (c->getNome(true) == QLatin1String("esocial_status") || pessoas.getCampo(c->getNome())) continue;
    variaveis << QStringLiteral("%1 %2;").arg(c->getNome(true), tipoSql(*c));
  }
  return novo("tr_pessoas_manu_alt_ariud", "pessoas", evAfter, acInsert | acUpdate | acDelete, kManutencao,
              {{"variaveis", variaveis.join(u'\n')},
               {"categorias_vinculo", QString::fromLatin1(kCategoriasVinculo)},
               {"checagem_recibo", AddChecagemReciboPessoas()},
               {"algum_mudou", algumMudou(kCamposCadastro, std::size(kCamposCadastro))},
               {"checagem_alteracao", AddChecagemAlteracaoPessoas()},
               {"manutencao", addProcManutencaoPessoas(pessoas, snapshot)}});
}

const char16_t* const kEstabEnsino =
    uR"(begin
perform set_config('pck_kelpo_esocial.record_instituicao_ensino_triggerativa', coalesce(('true')::text, ''), false);
if {{diferenca}} then
  {{copiar}}
  {{atualizar_pessoas}}
  {{limpar}}
end if;
perform set_config('pck_kelpo_esocial.record_instituicao_ensino_triggerativa', coalesce(('false')::text, ''), false);
if tg_op = 'DELETE' then return old; end if; return new;
end;)";

std::unique_ptr<TTrigger> estabEnsino() {
  QStringList diferenca, copiar, limpar;
  for (const char* c : kCamposInstituicao) {
    diferenca << QStringLiteral("new.%1 <> old.%1").arg(QString::fromLatin1(c));
    copiar << setRec("record_instituicao_ensino", c, QStringLiteral("new.%1").arg(QString::fromLatin1(c)));
    limpar << setRec("record_instituicao_ensino", c, QStringLiteral("null"));
  }
  return novo("tr_pessoas_estab_ensino", "tabela_estabelecimentos_ensino", evBefore,
              acInsert | acUpdate | acDelete, kEstabEnsino,
              {{"diferenca", diferenca.join(QStringLiteral(" or "))},
               {"copiar", copiar.join(u'\n')},
               {"atualizar_pessoas", AddUpdateTriggerPessoas("idinstituicao_estagio")},
               {"limpar", limpar.join(u'\n')}});
}

// A register row whose eSocial code changes: its record holds the new code
// and the row's id while the persons that point to it are updated.
const char16_t* const kRegistro =
    uR"(begin
if {{mudou}} and old.id is not null then
  perform set_config('pck_kelpo_esocial.{{record}}_{{campo_record}}', coalesce((new.{{campo}})::text, ''), false);
  perform set_config('pck_kelpo_esocial.{{record}}_id', coalesce((new.id)::text, ''), false);
  {{ativar}}
  {{atualizar_pessoas}}
  {{desativar}}
  perform set_config('pck_kelpo_esocial.{{record}}_{{campo_record}}', coalesce((null)::text, ''), false);
  perform set_config('pck_kelpo_esocial.{{record}}_id', coalesce((null)::text, ''), false);
  {{limpar_retificacao}}
end if;
if tg_op = 'DELETE' then return old; end if; return new;
end;)";

std::unique_ptr<TTrigger> registro(const char* nome, const char* tabela, const char* campo,
                                   const char* record, const char* campoRecord, const char* colunaPessoa,
                                   bool paises) {
  const bool escolaridade = QByteArray(nome) == "tr_pessoas_escolaridade";
  return novo(nome, tabela, evBefore, acInsert | acUpdate | acDelete, kRegistro,
              {{"mudou", mudou(QString::fromLatin1(campo))},
               {"record", QString::fromLatin1(record).toLower()},
               {"campo_record", QString::fromLatin1(campoRecord).toLower()},
               {"campo", QString::fromLatin1(campo)},
               {"ativar", paises ? setRec(record, "triggerativa", "'true'") : QString()},
               {"atualizar_pessoas", AddUpdateTriggerPessoas(colunaPessoa)},
               {"desativar", paises ? setRec(record, "triggerativa", "'false'") : QString()},
               {"limpar_retificacao",
                escolaridade ? setRec("record_alt_pessoas", "retificacao", "null") : QString()}});
}

// A register trigger's own columns, and what the update of the persons
// pointing at the changed row uses.
TDependenciasTrigger dependenciasRegistro(const char* tabela, const QStringList& colunas,
                                          const char* colunaPessoa) {
  return {.tabelas = {{tabela, colunas},
                      {"pessoas", {"id", colunaPessoa, "retificacao"}},
                      {"esocial_protocolo", {"chave_kelpo", "tabela_kelpo", "tipo_informacao"}}}};
}

}  // namespace

void montarTriggersPessoas(TDatabase& db) {
  TTabela* pessoas = db.getTabela(QStringLiteral("pessoas"));
  TTabela* snapshot = db.getTabela(QStringLiteral("pessoas_cadastro_ini_vinc"));
  if (!pessoas || !snapshot) return;
  auto declarar = [&](std::unique_ptr<TTrigger> t, const TDependenciasTrigger& dependencias) {
    if (declaraDependencias(db, dependencias)) db.addTrigger(std::move(t));
  };
  declarar(novo("tr_pessoas_alt_briud", "pessoas", evBefore, acInsert | acUpdate | acDelete, kAltBriud,
                {{"origem_propria", sqlLiteral(ORIGEM_PROPRIA)}}),
           {.tabelas = {{"pessoas", {"esocial_status", "origem_cadastro", "dataalteracao"}}}});
  QStringList alterados = listaAlterados(kCamposCadastro, std::size(kCamposCadastro));
  alterados << listaAlterados(kCamposContrato, std::size(kCamposContrato));
  declarar(novo("tr_pessoas_map_esocial", "pessoas", evAfter, acInsert | acUpdate, kMapESocial,
                {{"alterados", alterados.join(u'\n')}}),
           {.tabelas = {{"pessoas", {"retificacao"}}, {"criticas_esocial_tmp", {}}}});
  declarar(
      novo("tr_dependentes_map_esocial", "pessoas_dependentes", evAfter, acInsert | acUpdate, kDependentesMap,
           {{"alterados", listaAlterados(kCamposDependente, std::size(kCamposDependente)).join(u'\n')}}),
      {.tabelas = {{"pessoas_dependentes", {"idpessoa"}},
                   {"pessoas", {"retificacao"}},
                   {"criticas_esocial_tmp", {}}}});
  declarar(manutencao(*pessoas, *snapshot), dependenciasManutencao());
  QStringList instituicao;
  for (const char* c : kCamposInstituicao) instituicao << QString::fromLatin1(c);
  declarar(estabEnsino(),
           dependenciasRegistro("tabela_estabelecimentos_ensino", instituicao, "idinstituicao_estagio"));
  declarar(registro("tr_pessoas_grupo_pagamento", "fp_grupos_pagamento", "tipofolha", "record_grupopagamento",
                    "tipofolha", "idGrupoPagamento", false),
           dependenciasRegistro("fp_grupos_pagamento", {"id", "tipofolha"}, "idGrupoPagamento"));
  declarar(registro("tr_pessoas_escolaridade", "tabela_grauescolaridades", "codesocial",
                    "record_grauescolaridade", "cod_esocial", "idEscolaridade", false),
           dependenciasRegistro("tabela_grauescolaridades", {"id", "codesocial"}, "idEscolaridade"));
  declarar(registro("tr_pessoas_paises", "tabela_paises", "cod_esocial", "record_pessoaspaises",
                    "cod_esocial", "idpaisorigem", true),
           dependenciasRegistro("tabela_paises", {"id", "cod_esocial"}, "idpaisorigem"));
}

}  // namespace kelpo::core
